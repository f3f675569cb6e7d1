/*
 * Adds a single date field to the shared stock journal form and answers its questions about the
 * period from that field, once as a date range and once as printed text.
 */
#include "reports/ckkcrjzform.h"

#include "ui/dateedit.h"

#include <QLabel>

TckkcrjzForm* ckkcrjzForm = nullptr;

const StockJournalKind kDailyStockJournal{QStringLiteral("仓库库存日记帐"), QStringLiteral("当天无录入数据！"),
                                          QStringLiteral("库存日记帐"), 1, ui::MessageKind::Notice, true};

TckkcrjzForm::TckkcrjzForm(QWidget* parent) : StockJournalForm(kDailyStockJournal, parent) {
    auto* label = new QLabel(QStringLiteral("日    期"), periodArea);
    label->setGeometry(4, 2, 56, 22);
    DateEdit1 = new ui::DateEdit(periodArea);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setGeometry(62, 2, 138, 22);
}

// The range ends on the following day: 31 December gives 31 December and 1 January.
std::optional<std::pair<QDate, QDate>> TckkcrjzForm::period() {
    const QDate day = DateEdit1->date();  // the field holds only real dates
    return std::pair{day, day.addDays(1)};
}

QString TckkcrjzForm::printedPeriod() const { return DateEdit1->date().toString(QStringLiteral("yyyy年 MM月 dd日")); }
