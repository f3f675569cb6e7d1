/*
 * Runs a report kind from the click to the grid. A click reaches kindChosen through the toggle
 * group, which asks the derived window for its month, clears the old result and calls compute.
 * That method fills the kind's scratch table from the source query, opens the scratch set on it,
 * sums the totals and shows the grid; printing then reuses the same open set. Callers of compute
 * must close the scratch sets and zero the totals beforehand.
 */
#include "reports/xshkreportwindow.h"

#include "common/format.h"
#include "reports/aggregate.h"
#include "reports/xshkreportforms.h"
#include "shell/sharedwindows.h"
#include "ui/colors.h"
#include "ui/datagrid.h"
#include "ui/messagebox.h"
#include "ui/progress.h"
#include "ui/sumcolumns.h"
#include "ui/togglepanel.h"

#include <QLineEdit>
#include <QPushButton>

// The scope is built inside the caller's optional, so the caller decides how long it lasts and can
// end it early.
void ShowStatisticsProgress(std::optional<ui::ProgressScope>& scope) {
    scope.emplace(*tjgcForm, QStringLiteral("统计过程"), QStringLiteral("正在统计，请稍候......"));
}

SalesReportWindow::SalesReportWindow(xshk::Period period, QWidget* parent) : ui::Form(parent), period_(period) {
    // Kinds count from 1 and the array from 0, so kind 4 sits at index 3.
    for (int k = 1; k <= 4; ++k) scratch_[size_t(k - 1)] = std::make_unique<db::Query>(kind(k).selectAll());
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setRowSelect(true);
    ui::ShowFigures(DBGrid1, UnitPriceFields());
    DBGrid1->setStyleSheet(QStringLiteral("QTableView { color: blue; }"));
    // The group works directly on FReportKind, so that field and the pressed panel belong
    // together; change the kind through the group.
    kinds_ = new ui::ToggleGroup(&FReportKind, this);
    kinds_->setFaceColor(ui::colors::btnFace());
    kinds_->setEffect([this](int k) { kindChosen(k); });
    // The scratch data sets are closed however the window closes.
    connect(this, &QDialog::finished, this, [this] { closeScratchSets(); });
}

SalesReportWindow::~SalesReportWindow() = default;

void SalesReportWindow::buildKindPanels(QWidget* holder) {
    ui::TogglePanel** panels[] = {&Panel3, &Panel4, &Panel5, &Panel6};
    for (int k = 1; k <= 4; ++k) {
        auto* p = new ui::TogglePanel(kind(k).panelCaption, holder);
        // The panels fill column by column: kind 2 gives column 0, row 1 and stands at (6, 28),
        // kind 3 gives column 1, row 0 and stands at (121, 4).
        const int column = (k - 1) / 2, row = (k - 1) % 2;
        p->setGeometry(6 + column * 115, 4 + row * 24, 109, 20);
        *panels[k - 1] = p;
        kinds_->add(p, k);  // a click chooses the kind through the group
    }
    kinds_->setMode(0);
}

void SalesReportWindow::buildButtons(int y) {
    BitBtn1 = new QPushButton(QStringLiteral("报表打印"), this);
    BitBtn4 = new QPushButton(QStringLiteral("退出"), this);
    BitBtn1->setGeometry(width() / 2 - 170, y, 150, 40);
    BitBtn4->setGeometry(width() / 2 + 20, y, 150, 40);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
}

void SalesReportWindow::PanelClick(int k) { kinds_->click(k); }

// Both values must go back together. If acceptedKind_ kept the earlier kind, a refused first click
// would bring that kind back.
void SalesReportWindow::ResetKind() {
    kinds_->setMode(0);
    acceptedKind_ = 0;
}

void SalesReportWindow::closeScratchSets() {
    for (auto& q : scratch_) q->close();
}

void SalesReportWindow::zeroTotals() {
    for (int n = 1; n <= 4; ++n)
        if (QLineEdit* e = totalField(n)) e->setText(QStringLiteral("0.00"));
}

bool SalesReportWindow::compute(int k, const reports::MonthRange& range) {
    const xshk::Kind& kd = kind(k);
    source_.close();
    source_.setSQL(kd.sourceSql);
    source_.setParam("sBeginTime", range.begin);
    source_.setParam("sEndTime", range.end);
    const int lines = reports::AggregateIntoTempTable(kd.scratch(day()), source_);
    source_.close();
    // Returning before the set is opened leaves the totals as the caller zeroed them.
    if (lines == 0) return false;
    db::Query& set = scratchSet(k);
    set.open();
    std::vector<std::pair<QString, QLineEdit*>> totals;
    // A kind names each summed field with the number of its totals field; the derived window turns
    // that number into the widget.
    for (const auto& [field, n] : kd.totals) totals.emplace_back(field, totalField(n));
    ui::SumColumns(set, totals);
    DBGrid1->setQuery(&set);
    ui::LayoutGrid(DBGrid1, {}, kd.widths);
    return true;
}

void SalesReportWindow::kindChosen(int k) {
    // A period that makes no month is refused: the choice goes back and nothing changes.
    const std::optional<reports::MonthRange> range = period(true);
    if (!range) {
        kinds_->setMode(acceptedKind_);
        return;
    }
    // Remembered only once the month is accepted, so that a later refusal returns to a kind that
    // was really shown.
    acceptedKind_ = k;
    zeroTotals();
    showQuantityTotals(kind(k).showsQuantity);
    closeScratchSets();
    std::optional<ui::ProgressScope> progress;
    ShowStatisticsProgress(progress);
    if (!compute(k, *range)) {
        // Ended here, before the notice, instead of lasting until the method returns.
        progress->close();
        ui::ShowNotice(QStringLiteral("当月无录入数据！"));
    }
}

void SalesReportWindow::BitBtn1Click() {
    if (FReportKind == 0) return;
    // The layout prints from the scratch set as the last computation left it; nothing is computed
    // again.
    SalesReportLayoutFor(period_, FReportKind)->Print(printedDate(), &scratchSet(FReportKind));
}

void SalesReportWindow::BitBtn4Click() {
    closeScratchSets();
    closeFromCode();
}
