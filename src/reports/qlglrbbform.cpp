/*
 * Daily variant of the money journal window: it puts a date field on the base form's period panel
 * and answers the base class's hooks for a single day. readPeriod stores the day in day_, and
 * bindPeriod puts that stored value, not the field, into the query, so readPeriod has to succeed
 * first.
 */
#include "reports/qlglrbbform.h"

#include "os/clock.h"
#include "ui/colors.h"
#include "ui/dateedit.h"
#include "ui/panel.h"

#include <QLabel>
#include <QLineEdit>

TqlglrbbForm* qlglrbbForm = nullptr;

TqlglrbbForm::TqlglrbbForm(QWidget* parent)
    : MoneyJournalForm(qlgl::JournalPeriod::Day,
                       {QStringLiteral("钱流管理日记帐"), QStringLiteral("打印"), 631, ui::colors::green(),
                        ui::colors::yellow()},
                       parent) {
    auto* label = new QLabel(QStringLiteral("日期"), Panel1);
    label->setGeometry(20, 26, 40, 22);
    DateEdit1 = new ui::DateEdit(Panel1);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setGeometry(64, 24, 140, 24);
    // The base constructor has already created both total fields; here they only get their names
    // and this form's pointers.
    Edit1 = debitTotal();
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = creditTotal();
    Edit2->setObjectName(QStringLiteral("Edit2"));
}

void TqlglrbbForm::PrepareOpening() {
    DateEdit1->setDate(os::Clock::today());
    resetKinds();
}

bool TqlglrbbForm::readPeriod() {
    // The date field holds only real days.
    day_ = DateEdit1->date();
    // False makes the base class drop the click before it changes the kind.
    return day_.isValid();
}

void TqlglrbbForm::bindPeriod(db::Query& query) const { query.setParam(QStringLiteral("ldrq"), day_); }

QString TqlglrbbForm::noDataMessage() const { return QStringLiteral("当天无录入数据！"); }

QString TqlglrbbForm::printDateLine() const {
    return DateEdit1->date().toString(QStringLiteral("yyyy年 MM月 dd日"));
}
