/*
 * Shows the current stock with its value in a grid, for one warehouse or for all, at the purchase
 * or the sales price, and keeps the totals beside it. Two toggle groups hold the scope and the
 * price basis; a click sets its group first and then runs refresh(), which picks one of four
 * queries from those two fields and passes it to Show(). DS_ckqd points at the list on display,
 * and the totals, the printout and the condition dialog work from it. Prepare() has to run before
 * the window is shown, because it sets the texts of the all-warehouse queries and opens them.
 */
#include "queries/hpkccxtjform.h"

#include "common/format.h"
#include "common/rounding.h"
#include "masterfiles/dropdowncombo.h"
#include "queries/kctjcxtjform.h"
#include "queries/kctjreportform.h"
#include "report/reportform.h"
#include "shell/sharedwindows.h"
#include "stock/goodsdocumentform.h"
#include "ui/colors.h"
#include "ui/combo.h"
#include "ui/datagrid.h"
#include "ui/messagebox.h"
#include "ui/panel.h"
#include "ui/progress.h"
#include "ui/sumcolumns.h"
#include "ui/togglepanel.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

ThpkccxtjForm* hpkccxtjForm = nullptr;

// Must stay defined above the two width lists built from it: statics within one source file are
// initialised in order of definition, so a later position would have them copy an unbuilt list.
const QList<int> ThpkccxtjForm::kListWidths{80, 80, 100, 100, 60, 80, 80, 80};

namespace {
// Plain function with a fixed signature that can be handed to the database connection; the
// one-warehouse queries call it from their SQL text.
double roundDecimalsSql(double x, int n) { return RoundDecimals(x, n); }

// Builds the one-warehouse query for a price column. The column name is pasted into the text at
// both %1 places, so pass fixed names only; the warehouse is bound later as :cfck. The amount is
// rounded to cents in the database: 3 pieces at 1.234 make 3.702, times 100 is 370.2, rounded 370,
// divided by 100 gives 3.70. The all-warehouse queries in Prepare() do not round, so totals of the
// two scopes can differ slightly.
QString oneWarehouseList(const char* price) {
    return QStringLiteral("select [商品编号],[商品类型],[商品名称],[商品型号],[单位],[最终库存] as [库存数量],"
                          "[%1] as [单价],(RoundDecimals(100*([最终库存]*[%1]),0)/100) as [库存金额] from [最终库存] "
                          "where [存放仓库]=:cfck and [最终库存]<>0")
        .arg(QString::fromUtf8(price));
}

// The opener gives the warehouse column 120, a later all-warehouse refresh 80.
const QList<int> kOpenedWidths = ThpkccxtjForm::kListWidths + QList<int>{120};
// Nine widths, since the all-warehouse queries select the warehouse as well and so have one column
// more than the one-warehouse ones.
const QList<int> kAllWarehouseWidths = ThpkccxtjForm::kListWidths + QList<int>{80};
}  // namespace

ThpkccxtjForm::ThpkccxtjForm(QWidget* parent)
    : ui::Form(parent), ADOQ_ckhs1(oneWarehouseList("进货价格")), ADOQ_ckhs2(oneWarehouseList("销售价格")) {
    // Registered before either one-warehouse list can be opened, because their SQL calls the
    // function by this name.
    db::mainADOC().addFunction(QStringLiteral("RoundDecimals"), roundDecimalsSql);
    setWindowTitle(QStringLiteral("货品库存查询统计"));
    setFixedBorder(665, 439);

    auto* label = new QLabel(QStringLiteral("仓库名称"), this);
    label->setGeometry(10, 14, 56, 22);
    ComboBox1 = new DropDownComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(68, 14, 130, 22);
    // The warehouse names are fetched when the box drops down, not once at construction.
    connect(ComboBox1, &DropDownComboBox::dropDown, this, [this] { GoodsDocumentForm::FillWarehouseList(ComboBox1); });
    // Every change of the text, typed or chosen; the code's own writes are silent.
    connect(ComboBox1, &QComboBox::editTextChanged, this, [this] { ComboBox1Change(); });

    const auto frame = [this](const QColor& color, int x) {
        auto* f = new ui::Panel(this);
        f->setColor(color);
        f->setGeometry(x, 6, 140, 58);
        return f;
    };
    const auto panel = [](QWidget* parent, const char* name, const QString& text, int y) {
        auto* p = new ui::TogglePanel(text, parent);
        p->setObjectName(QString::fromUtf8(name));
        p->setGeometry(4, y, 132, 24);
        return p;
    };
    auto* scopeFrame = frame(QColor(0, 128, 0), 206);
    Panel4 = panel(scopeFrame, "Panel4", QStringLiteral("单个仓库核算"), 4);
    Panel3 = panel(scopeFrame, "Panel3", QStringLiteral("所有仓库汇总核算"), 30);
    auto* priceFrame = frame(QColor(0, 0, 255), 352);
    Panel6 = panel(priceFrame, "Panel6", QStringLiteral("按进货价"), 4);
    Panel7 = panel(priceFrame, "Panel7", QStringLiteral("按销售价"), 30);
    // Ties two panels to one int field of the form. The group receives the field's address, and
    // nothing in this class assigns the field itself, so change it through setMode() or click(),
    // which go through the group.
    const auto group = [this](int* field, ui::TogglePanel* a, int va, ui::TogglePanel* b, int vb) {
        auto* g = new ui::ToggleGroup(field, this);
        g->setFaceColor(ui::colors::light3D());
        g->setReclick(ui::ToggleGroup::Reclick::Reapply);
        g->add(a, va);
        g->add(b, vb);
        // The window's handlers decide (one warehouse refuses an empty box).
        disconnect(a, &ui::TogglePanel::clicked, g, nullptr);
        // Only the panels' connections to the group are cut; the form's own click handlers,
        // connected below, call the group's click() once they accept the press.
        disconnect(b, &ui::TogglePanel::clicked, g, nullptr);
        return g;
    };
    scopeGroup_ = group(&FWarehouseScope, Panel4, 1, Panel3, 2);
    priceGroup_ = group(&FPriceBasis, Panel6, 1, Panel7, 2);
    connect(Panel3, &ui::TogglePanel::clicked, this, [this] { Panel3Click(); });
    connect(Panel4, &ui::TogglePanel::clicked, this, [this] { Panel4Click(); });
    connect(Panel6, &ui::TogglePanel::clicked, this, [this] { Panel6Click(); });
    connect(Panel7, &ui::TogglePanel::clicked, this, [this] { Panel7Click(); });

    const auto total = [this](const char* name, const QString& caption, int x, int y, bool top) {
        auto* l = new QLabel(caption, this);
        l->setGeometry(x, y, 84, 22);
        auto* e = new QLineEdit(QStringLiteral("0.00"), this);
        e->setObjectName(QString::fromUtf8(name));
        e->setReadOnly(true);
        e->setGeometry(x + 86, y, 80, 22);
        if (top) e->setStyleSheet(QStringLiteral("background: rgb(0,255,0); color: rgb(255,0,0);"));
        return e;
    };
    Edit1 = total("Edit1", QStringLiteral("库存数量总计"), 498, 10, true);
    Edit2 = total("Edit2", QStringLiteral("库存金额总计"), 498, 40, true);

    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(8, 72, 649, 300);
    DBGrid1->setRowSelect(true);
    ui::ShowFigures(DBGrid1, UnitPriceFields());

    Edit3 = total("Edit3", QStringLiteral("本类数量合计"), 8, 380, false);
    Edit4 = total("Edit4", QStringLiteral("本类金额合计"), 190, 380, false);
    const auto button = [this](const char* name, const QString& text, int x) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromUtf8(name));
        b->setGeometry(x, 400, 80, 30);
        b->setAutoDefault(false);
        return b;
    };
    BitBtn1 = button("BitBtn1", QStringLiteral("打印"), 390);
    BitBtn2 = button("BitBtn2", QStringLiteral("查询"), 480);
    BitBtn4 = button("BitBtn4", QStringLiteral("退出"), 570);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    // Same starting state as Prepare() restores. No list is open yet, and DS_ckqd stays null until
    // the first Show().
    scopeGroup_->setMode(2);
    priceGroup_->setMode(1);
}

// Resets the inputs, then reads both all-warehouse lists, so that a later change of price basis in
// that scope can switch lists without a new query. The list shown at the end is the purchase one,
// matching price mode 1 set above.
void ThpkccxtjForm::Prepare() {
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->setText(QStringLiteral("0.00"));
    ui::setComboText(ComboBox1, QString());
    scopeGroup_->setMode(2);
    priceGroup_->setMode(1);
    const QString first = QStringLiteral("select [商品编号],[商品类型],[商品名称],[商品型号],");
    ADODS_ckhs2.setSQL(first + QStringLiteral("[单位],[存放仓库],[最终库存] as [库存数量],[销售价格] as [单价],") +
                       QStringLiteral("([最终库存]*[销售价格]) as [库存金额] from [最终库存] where [最终库存]<>0"));
    ADODS_ckhs2.open();
    ADODS_ckhs1.setSQL(first + QStringLiteral("[单位],[存放仓库],[最终库存] as [库存数量],[进货价格] as [单价],") +
                       QStringLiteral("([最终库存]*[进货价格]) as [库存金额] from [最终库存] where [最终库存]<>0"));
    ADODS_ckhs1.open();
    Show(ADODS_ckhs1, kOpenedWidths);
}

// Makes the list the current one. Only its address is kept, so it must outlive its display; the
// four member queries do. DS_ckqd is set first because Totals() reads it, and the sort is set anew
// for whichever list comes in.
void ThpkccxtjForm::Show(db::Query& list, const QList<int>& widths) {
    DS_ckqd = &list;
    DBGrid1->setQuery(&list);
    list.setSort(QStringLiteral("[商品编号]"));
    ui::LayoutGrid(DBGrid1, {}, widths);
    Totals();
}

// Sums come back in the order of the field names: quantity first, amount second. Without an open
// list it returns early and leaves the old figures standing.
void ThpkccxtjForm::Totals() {
    if (!DS_ckqd || !DS_ckqd->isOpen()) return;
    const std::vector<double> sums = ui::SumColumns(*DS_ckqd, {QStringLiteral("库存数量"), QStringLiteral("库存金额")});
    for (QLineEdit* e : {Edit1, Edit3}) e->setText(FormatFloat(QStringLiteral("0.00"), sums[0]));
    for (QLineEdit* e : {Edit2, Edit4}) e->setText(FormatFloat(QStringLiteral("0.00"), sums[1]));
}

// Brings the grid in line with the two mode fields, so callers must update those first. A price
// basis other than 2 counts as the purchase price.
void ThpkccxtjForm::refresh() {
    std::optional<ui::ProgressScope> progress;
    if (tjgcForm) progress.emplace(*tjgcForm, QStringLiteral("查询过程"), QStringLiteral("正在查询，请稍候......"));
    if (FWarehouseScope == 1) {
        db::Query& list = FPriceBasis == 2 ? ADOQ_ckhs2 : ADOQ_ckhs1;
        // Closed before the new parameter is set, then opened again, so this scope reads the stock
        // afresh on each refresh.
        list.close();
        // The warehouse name as the journals bind it: blanks around it are not part of it.
        list.setParam(QStringLiteral("cfck"), ComboBox1->currentText().trimmed());
        list.open();
        // Ends the progress display before the grid is laid out; otherwise it would last until the
        // function returns.
        progress.reset();
        Show(list, kListWidths);
    } else {
        // The all-warehouse lists hold the stock as read on opening: the window is modal.
        db::Query& list = FPriceBasis == 2 ? ADODS_ckhs2 : ADODS_ckhs1;
        progress.reset();
        Show(list, kAllWarehouseWidths);
    }
}

// The check comes before the group is touched, so a refused press leaves the scope, the panels and
// the shown list as they were.
void ThpkccxtjForm::Panel4Click() {
    if (ComboBox1->currentText().trimmed().isEmpty()) {
        ui::ShowError(QStringLiteral("未选择仓库，不能核算！"));
        return;
    }
    scopeGroup_->click(1);
    refresh();
}

void ThpkccxtjForm::Panel3Click() {
    ui::setComboText(ComboBox1, QString());
    // The scope must be 2 before refresh() reads it, or the one-warehouse query would run with the
    // box just emptied.
    scopeGroup_->click(2);
    refresh();
}

void ThpkccxtjForm::Panel6Click() {
    priceGroup_->click(1);
    refresh();
}

void ThpkccxtjForm::Panel7Click() {
    priceGroup_->click(2);
    refresh();
}

// In the all-warehouse scope the text merely waits for Panel4. In the one-warehouse scope each
// edit queries again: typing "AB" asks for "A" and then for "AB". Emptying the box keeps the last
// list on display.
void ThpkccxtjForm::ComboBox1Change() {
    if (FWarehouseScope == 2 || ComboBox1->currentText().trimmed().isEmpty()) return;
    refresh();
}

// Prints the list on display, including its current price basis. For all warehouses both the
// caption and the name are blanked, so no warehouse heading appears.
void ThpkccxtjForm::BitBtn1Click() {
    const bool all = FWarehouseScope == 2;
    report::PrintWithTitle(*kctjreportForm, QStringLiteral("库存单"),
                           {{QStringLiteral("QRLabel12"), all ? QString() : QStringLiteral("仓库名称：")},
                            {QStringLiteral("QRLabel13"), all ? QString() : ComboBox1->currentText()}},
                           DS_ckqd);
}

// Nothing is read back here: the dialog finds this window through hpkccxtjForm and narrows the
// list DS_ckqd points at.
void ThpkccxtjForm::BitBtn2Click() {
    kctjcxtjForm->Prepare();
    kctjcxtjForm->ShowModal();
}

// Filtering is switched off before closing so that the dialog's conditions do not stay active for
// the next opening. DS_ckqd keeps pointing at a closed list, which is why Totals() tests isOpen().
void ThpkccxtjForm::closeLists() {
    for (db::Query* q : {&ADOQ_ckhs1, &ADOQ_ckhs2, &ADODS_ckhs1, &ADODS_ckhs2}) {
        q->setFiltered(false);
        q->close();
    }
}

void ThpkccxtjForm::BitBtn4Click() {
    closeLists();
    closeFromCode();
}

// Covers closing by the window frame, which does not pass through BitBtn4Click().
void ThpkccxtjForm::closeEvent(QCloseEvent* event) {
    closeLists();
    ui::Form::closeEvent(event);
}
