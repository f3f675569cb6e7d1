/*
 * Builds the monthly stock journal window by placing year and month fields, limited to digits, on
 * the base form's period area. The base class gets the date range through period() and the
 * printable text through printedPeriod(). Both read the fields at the time of the call, so no
 * month is cached here.
 */
#include "reports/ckkcyjzform.h"

#include "reports/aggregate.h"
#include "ui/numerickey.h"

#include <QLabel>
#include <QLineEdit>

TckkcyjzForm* ckkcyjzForm = nullptr;

const StockJournalKind kMonthlyStockJournal{QStringLiteral("仓库库存月记帐"), QStringLiteral("当月无录入数据！"),
                                            QStringLiteral("库存月记帐"), 2, ui::MessageKind::Error, false};

TckkcyjzForm::TckkcyjzForm(QWidget* parent) : StockJournalForm(kMonthlyStockJournal, parent) {
    setEnterMode(ui::EnterMode::NextControl);
    const auto field = [this](const char* name, const QString& caption, int x) {
        auto* label = new QLabel(caption, periodArea);
        label->setGeometry(x, 2, 30, 22);
        auto* edit = new QLineEdit(QStringLiteral("0"), periodArea);
        edit->setObjectName(QString::fromUtf8(name));
        edit->setGeometry(x + 32, 2, 60, 22);
        ui::FilterNumericKey(edit, ui::NumericKeys::DigitsOnly);
        return edit;
    };
    Edit1 = field("Edit1", QStringLiteral("年份"), 4);
    Edit2 = field("Edit2", QStringLiteral("月份"), 100);
}

// When the two texts make no month, the operator is told, the focus goes to the year field and the
// empty result tells the caller that there is no range.
std::optional<std::pair<QDate, QDate>> TckkcyjzForm::period() {
    const std::optional<reports::MonthRange> month = reports::MonthBounds(Edit1->text(), Edit2->text());
    if (!month) {
        ui::ShowError(reports::NoMonthMessage(Edit1->text(), Edit2->text()));
        Edit1->setFocus();
        return std::nullopt;
    }
    return std::pair{month->begin, month->end};
}

// With 2024 and 5 in the fields this gives 2024年5月; the month is not padded to two digits.
QString TckkcyjzForm::printedPeriod() const {
    return Edit1->text().trimmed() + QStringLiteral("年") + Edit2->text().trimmed() + QStringLiteral("月");
}
