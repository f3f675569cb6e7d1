/*
 * Supplies the month to the shared journal window. Typed year and month text goes through
 * readPeriod into month_, and bindPeriod hands that range to the query. An edit in either field
 * takes this path again for the chosen kind, while the print's date line is taken from the text
 * itself.
 */
#include "reports/qlglyjzform.h"

#include "os/clock.h"
#include "ui/messagebox.h"
#include "ui/numerickey.h"
#include "ui/panel.h"

#include <QLabel>
#include <QLineEdit>

TqlglyjzForm* qlglyjzForm = nullptr;

TqlglyjzForm::TqlglyjzForm(QWidget* parent)
    : MoneyJournalForm(qlgl::JournalPeriod::Month,
                       {QStringLiteral("钱流管理月记帐"), QStringLiteral("报表打印"), 630, QColor(128, 128, 0),
                        QColor(0, 255, 255)},
                       parent) {
    // Builds one captioned input on Panel1, which owns both widgets; y is the input's top, and the
    // label sits 2 lower.
    const auto field = [&](const QString& caption, const char* name, int y) {
        auto* label = new QLabel(caption, Panel1);
        label->setGeometry(20, y + 2, 40, 22);
        auto* edit = new QLineEdit(Panel1);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setGeometry(64, y, 120, 24);
        ui::FilterNumericKey(edit, ui::NumericKeys::WholeNumber);
        return edit;
    };
    Edit1 = field(QStringLiteral("年份"), "Edit1", 8);
    Edit2 = field(QStringLiteral("月份"), "Edit2", 40);
    // Edit3 and Edit4 are second names for the base window's total fields, not new widgets.
    Edit3 = debitTotal();
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit4 = creditTotal();
    Edit4->setObjectName(QStringLiteral("Edit4"));
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
}

// Both setText calls can fire fieldChanged. Were a kind still chosen, writing the year would
// already run it with the new year and the old month.
void TqlglyjzForm::PrepareOpening() {
    resetKinds();
    const QDate today = os::Clock::today();
    Edit1->setText(QString::number(today.year()));
    Edit2->setText(QString::number(today.month()));
}

// On failure month_ keeps the last valid range, so callers must stop on false rather than bind it.
bool TqlglyjzForm::readPeriod() {
    const auto month = reports::MonthBounds(Edit1->text(), Edit2->text());
    if (!month) {
        ui::ShowError(reports::NoMonthMessage(Edit1->text(), Edit2->text()));
        return false;
    }
    month_ = *month;
    return true;
}

// The names must match the placeholders in the month form of MoneyJournalKind::sql.
void TqlglyjzForm::bindPeriod(db::Query& query) const {
    query.setParam(QStringLiteral("sBeginTime"), month_.begin);
    query.setParam(QStringLiteral("sEndTime"), month_.end);
}

QString TqlglyjzForm::noDataMessage() const { return QStringLiteral("当月无录入数据！"); }

QString TqlglyjzForm::printDateLine() const {
    return Edit1->text().trimmed() + QStringLiteral("年") + Edit2->text().trimmed() + QStringLiteral("月");
}

QString TqlglyjzForm::progressText(int kind) const {
    // The income and payable runs show the text with two trailing blanks.
    return kind == 2 || kind == 3 ? kProgressText + QStringLiteral("  ") : kProgressText;
}

void TqlglyjzForm::fieldChanged(QLineEdit* field) {
    // A field being retyped is empty for a moment; leaving quietly here spares the user an error
    // message. Only the edited field is tested, so an empty partner field still reaches
    // readPeriod.
    if (field->text().trimmed().isEmpty() || FMoneyKind == 0) return;
    if (!readPeriod()) return;
    // Runs on each text change: typing 12 runs month 1 first, then month 12. An empty month is
    // therefore not announced.
    runKind(FMoneyKind, false, kProgressText);
}
