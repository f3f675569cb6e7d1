/*
 * Runs a stock journal and shows, filters and prints its rows. A run takes the dates from the
 * derived window's period(), adds the warehouse and the two modes, has FillStockJournal fill the
 * scratch table and then opens ADODS_kcjzd on it for the grid. That one query is shared by the
 * grid, the filter dialog and the printout, and whether it is open tells the other buttons if
 * there is a result. A run, the exit button and closing the window all close it first.
 */
#include "reports/stockjournalform.h"

#include "common/format.h"
#include "masterfiles/dropdowncombo.h"
#include "reports/ckkcrjzreportform.h"
#include "reports/stockjournal.h"
#include "reports/stockjournalfilter.h"
#include "report/reportform.h"
#include "shell/sharedwindows.h"
#include "stock/goodsdocumentform.h"
#include "ui/colors.h"
#include "ui/combo.h"
#include "ui/datagrid.h"
#include "ui/progress.h"
#include "ui/togglepanel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <optional>

namespace {
const QString kModeChanged = QStringLiteral("变更统计后，请点击［开始统计］进行库存帐款统计.");
const QString kNoResult = QStringLiteral("当前库存中无任何数据，请先进行库存帐统计！");

// Creates a named child widget. The text is applied only to types derived from ui::Panel or
// QPushButton and is silently dropped for others; the compile-time test also lets types without
// setText be made.
template <class T>
T* make(QWidget* parent, const char* name, const QString& text = {}) {
    auto* w = new T(parent);
    w->setObjectName(QString::fromUtf8(name));
    if constexpr (std::is_base_of_v<ui::Panel, T> || std::is_base_of_v<QPushButton, T>) w->setText(text);
    return w;
}

// The panels of a group react through the window's handlers, which refuse first.
ui::ToggleGroup* makeGroup(int* field, QObject* owner, std::initializer_list<std::pair<ui::TogglePanel*, int>> panels) {
    auto* group = new ui::ToggleGroup(field, owner);
    group->setFaceColor(ui::colors::btnFace());
    for (const auto& [panel, value] : panels) {
        group->add(panel, value);
        // Cuts the connections from the panel's click to the group, so the group cannot switch the
        // mode before chooseOneWarehouse has checked the warehouse name. The window's handlers
        // call the group's click themselves.
        QObject::disconnect(panel, &ui::TogglePanel::clicked, group, nullptr);
    }
    return group;
}
}  // namespace

// The kind is kept by reference and must outlive the window. The derived class has to place its
// period fields in periodArea, which exists once this constructor has run; period() and
// printedPeriod() are pure here and cannot be called from it.
StockJournalForm::StockJournalForm(const StockJournalKind& kind, QWidget* parent) : ui::Form(parent), kind_(kind) {
    setWindowTitle(kind.caption);
    setFixedBorder(728, 437);

    auto* top = make<ui::Panel>(this, "Panel1");
    top->setBevelOuter(ui::Bevel::Lowered);
    top->setGeometry(8, 8, 600, 70);
    periodArea = new QWidget(top);
    periodArea->setGeometry(4, 6, 200, 26);
    auto* warehouseLabel = new QLabel(QStringLiteral("仓库名称"), top);
    warehouseLabel->setGeometry(8, 40, 56, 22);
    ComboBox1 = new DropDownComboBox(top);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(66, 40, 138, 22);
    connect(ComboBox1, &DropDownComboBox::dropDown, this, [this] { GoodsDocumentForm::FillWarehouseList(ComboBox1); });

    Panel7 = make<ui::Panel>(top, "Panel7");
    Panel7->setColor(QColor(0, 0, 255));
    Panel7->setGeometry(214, 6, 180, 58);
    Panel2 = make<ui::TogglePanel>(Panel7, "Panel2", QStringLiteral("按进货价核算"));
    Panel2->setGeometry(4, 4, 172, 24);
    Panel3 = make<ui::TogglePanel>(Panel7, "Panel3", QStringLiteral("按销售价核算"));
    Panel3->setGeometry(4, 30, 172, 24);
    // A toggle panel although it serves as a frame, because its clicks are handled too, by
    // Panel8Click. The price frame is a plain panel.
    Panel8 = make<ui::TogglePanel>(top, "Panel8");
    Panel8->setColor(QColor(0, 0, 255));
    Panel8->setGeometry(400, 6, 190, 58);
    Panel4 = make<ui::TogglePanel>(Panel8, "Panel4", QStringLiteral("单个仓库"));
    Panel4->setGeometry(4, 4, 182, 24);
    Panel5 = make<ui::TogglePanel>(Panel8, "Panel5", QStringLiteral("所有仓库"));
    Panel5->setGeometry(4, 30, 182, 24);
    // The groups work on the two mode fields through pointers, and the panel values are the codes
    // of StockJournalRequest. Panel3, for example, stands for 2, which goes unchanged into
    // priceBasis as the sales price.
    priceGroup_ = makeGroup(&FPriceBasis, this, {{Panel2, 1}, {Panel3, 2}});
    scopeGroup_ = makeGroup(&FWarehouseScope, this, {{Panel4, 1}, {Panel5, 2}});
    priceGroup_->setEffect([this](int) { modeChanged(); });
    scopeGroup_->setEffect([this](int) { modeChanged(); });
    connect(Panel2, &ui::TogglePanel::clicked, this, [this] { Panel2Click(); });
    connect(Panel3, &ui::TogglePanel::clicked, this, [this] { Panel3Click(); });
    connect(Panel4, &ui::TogglePanel::clicked, this, [this] { Panel4Click(); });
    connect(Panel5, &ui::TogglePanel::clicked, this, [this] { Panel5Click(); });
    connect(Panel8, &ui::TogglePanel::clicked, this, [this] { Panel8Click(); });

    BitBtn1 = make<QPushButton>(this, "BitBtn1", QStringLiteral("开始统计"));
    BitBtn1->setGeometry(620, 26, 96, 34);
    auto* frame = make<ui::Panel>(this, "Panel6");
    frame->setColor(QColor(128, 0, 0));
    frame->setGeometry(8, 86, 712, 300);
    DBGrid1 = new ui::DataGrid(frame);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(3, 3, 706, 294);
    DBGrid1->setRowSelect(true);
    ui::ShowFigures(DBGrid1, UnitPriceFields());
    // The grid is tied to the query object once; later runs and filters reopen this same object.
    DBGrid1->setQuery(&ADODS_kcjzd);
    BitBtn2 = make<QPushButton>(this, "BitBtn2", QStringLiteral("报表打印"));
    BitBtn2->setGeometry(360, 396, 100, 30);
    BitBtn3 = make<QPushButton>(this, "BitBtn3", QStringLiteral("查询"));
    BitBtn3->setGeometry(480, 396, 100, 30);
    BitBtn5 = make<QPushButton>(this, "BitBtn5", QStringLiteral("退出"));
    BitBtn5->setGeometry(600, 396, 100, 30);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn5}) b->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    // Purchase price and all warehouses, matching the field defaults. It has to come after both
    // groups are built.
    setModes(1, 2);
}

// Sets the modes without looking at the warehouse box; the check for an empty name is made only in
// chooseOneWarehouse.
void StockJournalForm::setModes(int priceBasis, int warehouseScope) {
    priceGroup_->setMode(priceBasis);
    scopeGroup_->setMode(warehouseScope);
}

// Only tells the operator to run again. Rows already shown stay as computed under the former mode
// until the next run.
void StockJournalForm::modeChanged() { ui::MessageBoxConvention(kModeChanged, ui::kProductCaption, ui::MessageKind::Notice); }

void StockJournalForm::Panel2Click() { priceGroup_->click(1); }
void StockJournalForm::Panel3Click() { priceGroup_->click(2); }

// With scope 1 already in force nothing happens, even if the name is empty. Otherwise an empty
// name is refused with a message and the focus moves to the box, leaving scope 2; a filled one
// switches the scope to 1.
void StockJournalForm::chooseOneWarehouse(ui::MessageKind refusal) {
    if (FWarehouseScope == 1) return;
    if (ComboBox1->currentText().trimmed().isEmpty()) {
        ui::MessageBoxConvention(QStringLiteral("仓库名称不能为空！"), ui::kProductCaption, refusal);
        ComboBox1->setFocus();
        return;
    }
    scopeGroup_->click(1);
}

void StockJournalForm::Panel4Click() { chooseOneWarehouse(kind_.warehouseRefusal); }
// The frame reacts only for a journal whose kind asks for it, and then refuses with the error
// style, not with the kind's own warehouseRefusal.
void StockJournalForm::Panel8Click() {
    if (kind_.frameActs) chooseOneWarehouse(ui::MessageKind::Error);
}

void StockJournalForm::Panel5Click() {
    if (FWarehouseScope == 2) return;
    // The name is removed before the switch, so the window does not show one warehouse while all
    // are counted.
    ui::setComboText(ComboBox1, QString());
    scopeGroup_->click(2);
}

// Leaves the window without a result: the filter button then refuses, and the print button takes
// its period from the fields.
void StockJournalForm::closeResult() {
    ADODS_kcjzd.close();
    ADODS_kcjzd.setFiltered(false);
}

// Widths go by column position: five for the leading columns, then eleven of 80 for the opening,
// seven movement sums, closing and two values, 16 in all. A change to the table's columns needs a
// change here.
void StockJournalForm::LayoutResult() {
    QList<int> widths{80, 80, 100, 100, 60};
    for (int i = 0; i < 11; ++i) widths << 80;
    ui::LayoutGrid(DBGrid1, {}, widths);
}

void StockJournalForm::BitBtn1Click() {
    // The period is read first: a period that gives no date changes nothing.
    const std::optional<std::pair<QDate, QDate>> bounds = period();
    if (!bounds) return;
    // Closed before the table is emptied and refilled, so a failed or empty run leaves no old rows
    // in the grid.
    closeResult();
    // Noted before the work starts, so later edits of the fields do not reach the printout. If the
    // run fails the query stays closed and this text is not used.
    runPeriod_ = printedPeriod();
    StockJournalRequest request{bounds->first, bounds->second, FWarehouseScope, ComboBox1->currentText().trimmed(),
                                FPriceBasis};
    int rows = 0;
    {
        // The enclosing block ends the progress display before the no-data message or the grid
        // comes up. Without tjgcForm the run goes on with no display.
        std::optional<ui::ProgressScope> progress;
        if (tjgcForm) progress.emplace(*tjgcForm, QStringLiteral("统计过程"), QStringLiteral("正在统计，请稍候......"));
        try {
            rows = FillStockJournal(request);
        } catch (const std::exception& e) {
            // The error box is shown while the scope is still alive, so the progress display has
            // to be closed by hand first.
            if (progress) progress->close();
            ui::ShowError(QStringLiteral("库存帐统计失败：%1").arg(QString::fromUtf8(e.what())));
            return;
        }
    }
    // This counts ledger rows read, not goods items. On 0 the query is left closed, so the filter
    // button refuses as if no run had been made.
    if (rows == 0) {
        ui::MessageBoxConvention(kind_.noDataMessage, ui::kProductCaption, ui::MessageKind::Notice);
        return;
    }
    ADODS_kcjzd.open({}, QStringLiteral("[商品编号]"));
    LayoutResult();
}

void StockJournalForm::BitBtn2Click() {
    // The date line names the period the shown rows were computed for, whatever the
    // fields were changed to since; without a result it is the fields' period.
    const QString period = ADODS_kcjzd.isOpen() ? runPeriod_ : printedPeriod();
    // Hands over the window's own query, so a filter in force also applies to what is printed.
    // Unlike the filter button, printing is not refused without a result.
    report::PrintWithTitle(*ckkcrjzreportForm, kind_.titleWord, {{QStringLiteral("QRLabel18"), period}}, &ADODS_kcjzd);
}

void StockJournalForm::BitBtn3Click() {
    // The filter dialog opens the query itself; without this test it could bring up rows an
    // earlier run left in the table.
    if (!ADODS_kcjzd.isOpen()) {
        ui::MessageBoxConvention(kNoResult, ui::kProductCaption, ui::MessageKind::Notice);
        return;
    }
    kccxForm->Prepare(kind_.callerKind);
    kccxForm->ShowModal();
}

void StockJournalForm::BitBtn5Click() {
    closeResult();
    closeFromCode();
}

// Covers closing by other ways than the exit button. The window object is used again by its
// opener, which does not close the result.
void StockJournalForm::closeEvent(QCloseEvent* event) {
    closeResult();
    ui::Form::closeEvent(event);
}
