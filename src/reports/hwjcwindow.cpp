/*
 * Drives the goods report window for both periods. Clicks on the scope and kind panels and changes
 * of warehouse or period lead to Recompute, which takes the month from the subclass, clears the
 * old figures, aggregates the documents into the kind's scratch table and opens that kind's query
 * for the totals and the grid. FWarehouseScope and FReportKind are the state shared by the
 * handlers, the panel colours and printing; nothing is computed while no kind is chosen.
 */
#include "reports/hwjcwindow.h"

#include "common/format.h"
#include "masterfiles/dropdowncombo.h"
#include "shell/sharedwindows.h"
#include "stock/goodsdocumentform.h"
#include "ui/combo.h"
#include "ui/datagrid.h"
#include "ui/messagebox.h"
#include "ui/progress.h"
#include "ui/sumcolumns.h"
#include "ui/togglepanel.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

// The array is built once and lives until the program ends, so the returned references stay valid.
// Kind 2 sits at index 1; 0, the value for no kind, throws, so handlers test for it first.
const GoodsReportKind& GoodsReportKindOf(int kind) {
    static const std::array<GoodsReportKind, 3> kinds = {{
        {1, QStringLiteral("入库"), QStringLiteral("货品入库单"), QStringLiteral("入库日期")},
        {2, QStringLiteral("出库"), QStringLiteral("货品出库单"), QStringLiteral("出库日期")},
        {3, QStringLiteral("退库"), QStringLiteral("货品退库单"), QStringLiteral("退库日期")},
    }};
    if (kind < 1 || kind > 3) throw std::out_of_range("goods report kind");
    return kinds[kind - 1];
}

GoodsReportWindow::GoodsReportWindow(const QString& caption, QWidget* parent) : ui::Form(parent) {
    setWindowTitle(caption);
}

// Has to be called from the subclass constructor: kindCaption and scratchTableOf are pure virtual
// in this class and reach their overrides only once the subclass part is being constructed.
void GoodsReportWindow::buildControls(const std::function<void(QVBoxLayout*)>& periodFields) {
    // Only the query texts are set here; Recompute opens a query after its scratch table has been
    // filled.
    for (int kind = 1; kind <= 3; ++kind)
        results_[kind - 1] = std::make_unique<db::Query>("select * from [" + scratchTableOf(GoodsReportKindOf(kind)) + "]");

    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    root->addLayout(top);

    auto* inputs = new QVBoxLayout;
    top->addLayout(inputs);
    auto* warehouseRow = new QHBoxLayout;
    warehouseRow->addWidget(new QLabel(QStringLiteral("仓库名称"), this));
    ComboBox1 = new DropDownComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    warehouseRow->addWidget(ComboBox1, 1);
    inputs->addLayout(warehouseRow);
    periodFields(inputs);

    const auto group = [this](const QString& name, QHBoxLayout*& layout) {
        auto* panel = new ui::Panel(this);
        panel->setObjectName(name);
        layout = new QHBoxLayout(panel);
        return panel;
    };
    const auto toggle = [this](const QString& name, const QString& text, QHBoxLayout* layout) {
        auto* panel = new ui::TogglePanel(text, this);
        panel->setObjectName(name);
        panel->setMinimumSize(110, 28);
        layout->addWidget(panel);
        return panel;
    };
    QHBoxLayout* scopeLayout = nullptr;
    Panel4 = group(QStringLiteral("Panel4"), scopeLayout);
    Panel5 = toggle(QStringLiteral("Panel5"), QStringLiteral("单个仓库"), scopeLayout);
    Panel6 = toggle(QStringLiteral("Panel6"), QStringLiteral("所有仓库"), scopeLayout);
    top->addWidget(Panel4);
    QHBoxLayout* kindLayout = nullptr;
    Panel7 = group(QStringLiteral("Panel7"), kindLayout);
    Panel8 = toggle(QStringLiteral("Panel8"), kindCaption(GoodsReportKindOf(1)), kindLayout);
    Panel9 = toggle(QStringLiteral("Panel9"), kindCaption(GoodsReportKindOf(2)), kindLayout);
    Panel10 = toggle(QStringLiteral("Panel10"), kindCaption(GoodsReportKindOf(3)), kindLayout);
    root->addWidget(Panel7);

    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setRowSelect(true);
    ui::ShowFigures(DBGrid1, UnitPriceFields());
    root->addWidget(DBGrid1, 1);

    auto* bottom = new QHBoxLayout;
    root->addLayout(bottom);
    bottom->addStretch(1);
    BitBtn1 = new QPushButton(QStringLiteral("报表打印"), this);
    BitBtn4 = new QPushButton(QStringLiteral("退出"), this);
    bottom->addWidget(BitBtn1);
    bottom->addWidget(BitBtn4);
    resize(860, 560);

    connect(Panel5, &ui::TogglePanel::clicked, this, &GoodsReportWindow::Panel5Click);
    connect(Panel6, &ui::TogglePanel::clicked, this, &GoodsReportWindow::Panel6Click);
    connect(Panel8, &ui::TogglePanel::clicked, this, &GoodsReportWindow::Panel8Click);
    connect(Panel9, &ui::TogglePanel::clicked, this, &GoodsReportWindow::Panel9Click);
    connect(Panel10, &ui::TogglePanel::clicked, this, &GoodsReportWindow::Panel10Click);
    connect(ComboBox1, &QComboBox::editTextChanged, this, &GoodsReportWindow::ComboBox1Change);
    connect(ComboBox1, &DropDownComboBox::dropDown, this, &GoodsReportWindow::ComboBox1DropDown);
    connect(BitBtn1, &QPushButton::clicked, this, &GoodsReportWindow::BitBtn1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &GoodsReportWindow::BitBtn4Click);
    showScope();
    showKind();
}

void GoodsReportWindow::showScope() {
    const QColor face = palette().color(QPalette::Button);
    ui::applyLook(*Panel5, FWarehouseScope == 1 ? ui::chosenLook() : ui::normalLook(face));
    ui::applyLook(*Panel6, FWarehouseScope == 2 ? ui::chosenLook() : ui::normalLook(face));
}

void GoodsReportWindow::showKind() {
    const QColor face = palette().color(QPalette::Button);
    const std::array<ui::TogglePanel*, 3> panels = {Panel8, Panel9, Panel10};
    for (int kind = 1; kind <= 3; ++kind)
        ui::applyLook(*panels[kind - 1], FReportKind == kind ? ui::chosenLook() : ui::normalLook(face));
}

// Writes the two state fields directly instead of going through the click handlers, so no
// computation starts. Totals and open results are left as they are.
void GoodsReportWindow::ResetChoices() {
    FWarehouseScope = 2;
    FReportKind = 0;
    showScope();
    showKind();
}

void GoodsReportWindow::KindClick(int kind) {
    if (FReportKind == kind) return;
    FReportKind = kind;
    showKind();
    Recompute(Trigger::Kind);
}

// A single warehouse needs a name first, because the query then filters on it. With a blank name
// the scope and its panel stay unchanged.
void GoodsReportWindow::Panel5Click() {
    if (FWarehouseScope == 1) return;
    if (ComboBox1->currentText().trimmed().isEmpty()) {
        ui::ShowError(QStringLiteral("仓库名称不能为空！"));
        ComboBox1->setFocus();
        return;
    }
    FWarehouseScope = 1;
    showScope();
    if (FReportKind == 0) return;
    Recompute(Trigger::Scope);
}

void GoodsReportWindow::Panel6Click() {
    if (FWarehouseScope == 2) return;
    // The scope changes before the name is cleared: ComboBox1Change returns at once for scope 2,
    // so the clearing below does not start a computation for an empty warehouse.
    FWarehouseScope = 2;
    showScope();
    ui::setComboText(ComboBox1, QString());
    if (FReportKind == 0) return;
    Recompute(Trigger::Scope);
}

// With all warehouses chosen the name takes no part in the query. Otherwise each edit of the text
// recomputes, so a name being typed is also run for its partial forms.
void GoodsReportWindow::ComboBox1Change() {
    if (FWarehouseScope == 2 || FReportKind == 0) return;
    Recompute(Trigger::Warehouse);
}

void GoodsReportWindow::ComboBox1DropDown() { GoodsDocumentForm::FillWarehouseList(ComboBox1); }

void GoodsReportWindow::ClearResults() {
    for (QLineEdit* total : totals()) total->setText(QStringLiteral("0.00"));
    for (auto& result : results_) result->close();
}

// Expects a kind from 1 to 3 in FReportKind; the callers return earlier when it is 0.
void GoodsReportWindow::Recompute(Trigger trigger) {
    const GoodsReportKind& kind = GoodsReportKindOf(FReportKind);
    // A period that makes no date is refused before anything changes.
    const std::optional<reports::MonthRange> month = period();
    if (!month) return;
    ClearResults();

    // The optional stays empty for triggers that show no progress. Otherwise the object lives
    // until the function returns, unless it is closed earlier for a message or before the grid is
    // filled.
    std::optional<ui::ProgressScope> progress;
    if (showsProgress(trigger))
        progress.emplace(*tjgcForm, QStringLiteral("统计过程"), QStringLiteral("正在统计，请稍候......"));

    // sourceDateColumn brings its own trailing comma or is empty, so the column list is valid
    // either way. The upper bound is exclusive: May runs from 1 May to before 1 June, and a time
    // of day on 31 May still counts.
    QString sql = "select " + sourceDateColumn(kind) +
                  "[商品编号],[商品类型],[商品名称],[商品型号],[单位],[数量],[金额] from [" + kind.sourceTable + "] where [" +
                  kind.dateColumn + "]>=:sBeginTime and [" + kind.dateColumn + "]<:sEndTime ";
    // The condition and the binding of :ck below depend on the same test and must stay together.
    if (FWarehouseScope == 1) sql += "and [仓库]=:ck";
    db::Query source(sql);
    source.setParam(QStringLiteral("sBeginTime"), month->begin);
    source.setParam(QStringLiteral("sEndTime"), month->end);
    if (FWarehouseScope == 1) source.setParam(QStringLiteral("ck"), ComboBox1->currentText().trimmed());

    // With nothing aggregated the run ends here, leaving the totals at 0.00 and the results
    // closed, as ClearResults set them. The progress window goes before the notice comes up, and
    // an empty message text means silence.
    if (reports::AggregateIntoTempTable(scratchOf(kind), source) == 0) {
        if (progress) progress->close();
        const QString message = emptyMessage(trigger);
        if (!message.isEmpty()) ui::ShowNotice(message);
        return;
    }

    db::Query& result = resultOf(kind.kind);
    result.open();
    const QStringList values = valueColumns(kind);
    const QList<QLineEdit*> fields = totals();
    std::vector<std::pair<QString, QLineEdit*>> sums;
    // Pairs by position: in the monthly report 本月入库数量 goes to Edit3 and 本月入库金额 to Edit4. totals()
    // must return at least as many fields as valueColumns() has names.
    for (int i = 0; i < values.size(); ++i) sums.emplace_back(values[i], fields[i]);
    ui::SumColumns(result, sums);
    if (trigger == Trigger::Kind && progress) progress->close();  // before the grid

    DBGrid1->setQuery(&result);
    ui::LayoutGrid(DBGrid1, {}, gridWidths());
}

// Printing aggregates nothing; it passes on the kind's query as the last run left it.
void GoodsReportWindow::BitBtn1Click() {
    if (FReportKind == 0) return;
    print(GoodsReportKindOf(FReportKind), resultOf(FReportKind));
}

void GoodsReportWindow::BitBtn4Click() {
    for (auto& result : results_) result->close();
    closeFromCode();
}

// The base class decides first. Results are closed only when the close was accepted, so a refused
// close leaves the grid its rows.
void GoodsReportWindow::closeEvent(QCloseEvent* event) {
    ui::Form::closeEvent(event);
    if (event->isAccepted())
        for (auto& result : results_) result->close();
}
