/*
 * Builds the monthly report window, where the month comes from two typed fields. Each edit of
 * either field is checked as a year and month together; if they make a month, the old result is
 * cleared and the chosen kind recomputed. Clicks on a kind, printing and closing run in the base
 * class, which calls back here for the period, the totals fields and the printed date.
 */
#include "reports/xshkybbform.h"

#include "os/clock.h"

#include "ui/datagrid.h"
#include "ui/messagebox.h"
#include "ui/numerickey.h"
#include "ui/panel.h"
#include "ui/progress.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

TxshkybbForm* xshkybbForm = nullptr;

TxshkybbForm::TxshkybbForm(QWidget* parent) : SalesReportWindow(xshk::Period::Monthly, parent) {
    setWindowTitle(QStringLiteral("销售及回款情况月报表"));
    setFixedBorder(679, 430);
    setEnterMode(ui::EnterMode::NextControl);

    auto* label1 = new QLabel(QStringLiteral("年份"), this);
    label1->setGeometry(16, 24, 32, 20);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(50, 20, 60, 24);
    auto* label2 = new QLabel(QStringLiteral("月份"), this);
    label2->setGeometry(122, 24, 32, 20);
    Edit2 = new QLineEdit(this);
    Edit2->setGeometry(156, 20, 60, 24);
    for (QLineEdit* e : {Edit1, Edit2}) ui::FilterNumericKey(e, ui::NumericKeys::WholeNumber);
    // textChanged fires for texts set by code as well as for typing, which is why
    // PrepareForOpening blocks the signals.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });

    auto* teal = new ui::Panel(this);
    teal->setColor(QColor(0, 128, 128));
    teal->setGeometry(240, 6, 242, 54);
    buildKindPanels(teal);

    auto* olive = new ui::Panel(this);
    olive->setColor(QColor(128, 128, 0));
    olive->setGeometry(0, 66, 679, 300);
    DBGrid1->setParent(olive);
    DBGrid1->setGeometry(4, 4, 671, 256);

    Label4 = new QLabel(QStringLiteral("数量合计"), olive);
    Label4->setGeometry(150, 270, 60, 20);
    Edit3 = new QLineEdit(QStringLiteral("0.00"), olive);
    Edit3->setGeometry(212, 268, 100, 24);
    Label5 = new QLabel(QStringLiteral("金额合计"), olive);
    Label5->setGeometry(350, 270, 60, 20);
    Edit4 = new QLineEdit(QStringLiteral("0.00"), olive);
    Edit4->setGeometry(412, 268, 100, 24);
    for (QLineEdit* e : {Edit3, Edit4}) {
        e->setReadOnly(true);
        e->setStyleSheet(QStringLiteral("color: red;"));
    }
    buildButtons(378);
}

// Only 3 and 4 are totals here, because Edit1 and Edit2 hold the year and month. Returning null
// for 1 and 2 keeps zeroTotals from writing "0.00" over them.
QLineEdit* TxshkybbForm::totalField(int n) const {
    switch (n) {
        case 3: return Edit3;
        case 4: return Edit4;
    }
    return nullptr;
}

void TxshkybbForm::showQuantityTotals(bool shown) {
    Label4->setVisible(shown);
    Edit3->setVisible(shown);
}

std::optional<reports::MonthRange> TxshkybbForm::period(bool tell) const {
    std::optional<reports::MonthRange> range = reports::MonthBounds(Edit1->text(), Edit2->text());
    // Both callers in use, a click and an edit, pass true, so the operator learns why nothing was
    // computed.
    if (!range && tell) ui::ShowError(reports::NoMonthMessage(Edit1->text(), Edit2->text()));
    return range;
}

QString TxshkybbForm::printedDate() const {
    // The texts are joined as typed, without padding: 2024 and 5 print as 2024年5月.
    return Edit1->text().trimmed() + QStringLiteral("年") + Edit2->text().trimmed() + QStringLiteral("月");
}

void TxshkybbForm::Edit1Change() { fieldChanged(Edit1); }
void TxshkybbForm::Edit2Change() { fieldChanged(Edit2); }

void TxshkybbForm::fieldChanged(QLineEdit* field) {
    // A field emptied on the way to a new value is not an error, and the figures shown stay.
    // Typing 12 into an empty field comes here twice, first with 1 and then with 12.
    if (field->text().trimmed().isEmpty()) return;
    // A year and month that make no month are refused before anything changes.
    const std::optional<reports::MonthRange> range = period(true);
    if (!range) return;
    closeScratchSets();
    zeroTotals();
    std::optional<ui::ProgressScope> progress;
    ShowStatisticsProgress(progress);
    // The result is not examined: a month without lines just leaves the grid closed and the totals
    // at zero, with no notice as after a click.
    if (FReportKind != 0) compute(FReportKind, *range);
}

void TxshkybbForm::PrepareForOpening() {
    // The kind is reset before the fields are written, so opening in another month
    // does not recompute the previous kind behind an empty choice.
    ResetKind();
    // Written together, so the year is never checked against the month of before.
    const QDate today = os::Clock::today();
    // Signals stay blocked until the method returns, so fieldChanged does not run for these two
    // writes. The clearing it would have done is therefore done explicitly below.
    const QSignalBlocker year(Edit1), month(Edit2);
    Edit1->setText(QString::number(today.year()));
    Edit2->setText(QString::number(today.month()));
    closeScratchSets();
    zeroTotals();
    showQuantityTotals(true);
}
