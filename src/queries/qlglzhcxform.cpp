/*
 * Shows the stored lines of six kinds of money documents, one query per tab, in a single grid.
 * MoneyQueryTabs describes each tab and generates its SQL; the constructor loads that into the six
 * queries but opens none. Choosing a tab only closes the shown list. Data appears when the
 * condition window, started by BitBtn1Click, opens the tab's list and binds it through
 * bindShownList. FCurrentTab links the tab strip, the condition window and the print.
 */
#include "queries/qlglzhcxform.h"

#include "common/format.h"
#include "queries/qlcxtjform.h"
#include "queries/qlglcxreportform.h"
#include "trade/moneykinds.h"
#include "ui/colors.h"
#include "ui/datagrid.h"
#include "ui/panel.h"
#include "ui/togglepanel.h"

#include <QCloseEvent>
#include <QPushButton>
#include <stdexcept>

TqlglzhcxForm* qlglzhcxForm = nullptr;

// Builds the statement around the tab's own column names. Tabs with items get two more columns
// between 摘要 and 借方金额, giving 13 instead of 11; gridWidths must follow the same order and count.
QString MoneyQueryTab::listSql() const {
    QString columns = QStringLiteral("[录单日期],[单据编号],[%1],[经手人],[附加说明],[摘要],").arg(partnerColumn);
    if (hasItems()) columns += QStringLiteral("[%1],[%2],").arg(itemNumberColumn, itemNameColumn);
    columns += QStringLiteral("[借方金额],[贷方金额],[余额],[备注],[操作员]");
    return QStringLiteral("select %1 from [%2] where [录单日期]>=:sBeginTime and [录单日期]<=:sEndTime")
        .arg(columns, table);
}

QString MoneyQueryTab::partnerSql() const {
    return QStringLiteral("select distinct([%1]) from [%2] where [录单日期]>=:sBeginTime and [录单日期]<=:sEndTime")
        .arg(partnerColumn, table);
}

// One width per column of listSql, in its order: the two extra 120s are the item number and item
// name.
QList<int> MoneyQueryTab::gridWidths() const {
    if (hasItems()) return {80, 90, 120, 80, 120, 120, 120, 120, 80, 80, 80, 120, 80};
    return {80, 90, 120, 80, 120, 120, 80, 80, 80, 120, 80};
}

const QList<MoneyQueryTab>& MoneyQueryTabs() {
    // Built on the first call and kept for the whole run, so references to its entries stay valid.
    static const QList<MoneyQueryTab> tabs = [] {
        struct Names {
            const char* caption;
            const char* list;
            const char* partner;
        };
        const Names names[] = {
            {"一般费用查询", "ADOQ_ybfycx", "ADOQ_ybfykhmc"}, {"其它收入查询", "ADOQ_qtsrcx", "ADOQ_qtsrkhmc"},
            {"应付帐款查询", "ADOQ_yfzkcx", "ADOQ_yfzkkhmc"}, {"应收帐款查询", "ADOQ_yszkcx", "ADOQ_yszkkhmc"},
            {"银行结算查询", "ADOQ_yhjscx", "ADOQ_yhjskhmc"}, {"现金结算查询", "ADOQ_xjjscx", "ADOQ_xjjskhmc"},
        };
        QList<MoneyQueryTab> list;
        for (int i = 0; i < 6; ++i) {
            // Joins the names above with the money kind of the same number, so the rows of that
            // table must stay in kind order.
            const MoneyKind& kind = MoneyKindOf(i + 1);
            MoneyQueryTab t;
            t.tab = i + 1;
            t.caption = QString::fromUtf8(names[i].caption);
            t.printTitle = t.caption + QStringLiteral("单");
            t.listName = QString::fromUtf8(names[i].list);
            t.partnerName = QString::fromUtf8(names[i].partner);
            t.table = kind.table;
            t.partnerColumn = kind.partnerLabel;
            t.itemNumberColumn = kind.itemNumberColumn;
            t.itemNameColumn = kind.itemNameColumn;
            t.itemMaster = kind.itemMaster;
            list.append(t);
        }
        return list;
    }();
    return tabs;
}

const MoneyQueryTab& MoneyQueryTabOf(int tab) {
    if (tab < 1 || tab > 6) throw std::out_of_range("money query tab out of range");
    return MoneyQueryTabs()[tab - 1];
}

TqlglzhcxForm::TqlglzhcxForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("钱流管理数据综合查询"));
    setFixedBorder(800, 560);
    setFont(QFont(QStringLiteral("宋体"), 9));

    // Must be in tab order, matching both MoneyQueryTabs and listOf; a swapped pair would give a
    // query another tab's SQL.
    db::Query* lists[] = {&ADOQ_ybfycx, &ADOQ_qtsrcx, &ADOQ_yfzkcx, &ADOQ_yszkcx, &ADOQ_yhjscx, &ADOQ_xjjscx};
    for (int i = 0; i < 6; ++i) {
        lists[i]->setSQL(MoneyQueryTabs()[i].listSql());
        lists[i]->setObjectName(MoneyQueryTabs()[i].listName);
    }

    Panel1 = new ui::Panel(this);
    Panel1->setGeometry(8, 8, 640, 36);
    Panel1->setColor(QColor(0, 128, 128));
    // The group is given the address of FCurrentTab, and no method of this form assigns it
    // directly.
    tabs_ = new ui::ToggleGroup(&FCurrentTab, this);
    tabs_->setFaceColor(ui::colors::btnFace());
    for (int i = 0; i < 6; ++i) {
        auto* panel = new ui::TogglePanel(MoneyQueryTabs()[i].caption, Panel1);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 2));
        panel->setGeometry(4 + i * 106, 4, 104, 28);
        tabPanels[i] = panel;
        tabs_->add(panel, i + 1);
        // i is captured by value, so each panel keeps its own tab number after the loop.
        connect(panel, &ui::TogglePanel::clicked, this, [this, i] { PanelClick(i + 1); });
    }
    // A change of tab empties the grid: the list it showed is closed.
    tabs_->setEffect([this](int) {
        if (db::Query* shown = shownList()) shown->close();
    });

    BitBtn1 = new QPushButton(QStringLiteral("选择查询条件"), this);
    BitBtn1->setGeometry(660, 10, 130, 32);
    Panel8 = new ui::Panel(this);
    Panel8->setGeometry(8, 52, 784, 452);
    Panel8->setColor(ui::colors::moneyGreen());
    DBGrid1 = new ui::DataGrid(Panel8);
    DBGrid1->setGeometry(4, 4, 776, 444);
    DBGrid1->setRowSelect(true);
    ui::ShowFigures(DBGrid1, UnitPriceFields());
    QPalette palette = DBGrid1->palette();
    palette.setColor(QPalette::Text, Qt::blue);
    DBGrid1->setPalette(palette);
    // Binds tab 1's list, still closed, to match the initial FCurrentTab.
    DBGrid1->setQuery(&ADOQ_ybfycx);
    BitBtn2 = new QPushButton(QStringLiteral("报表打印"), this);
    BitBtn2->setGeometry(520, 516, 110, 32);
    BitBtn4 = new QPushButton(QStringLiteral("退出"), this);
    BitBtn4->setGeometry(660, 516, 110, 32);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn4}) b->setAutoDefault(false);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
}

db::Query* TqlglzhcxForm::listOf(int tab) {
    switch (tab) {
        case 1: return &ADOQ_ybfycx;
        case 2: return &ADOQ_qtsrcx;
        case 3: return &ADOQ_yfzkcx;
        case 4: return &ADOQ_yszkcx;
        case 5: return &ADOQ_yhjscx;
        case 6: return &ADOQ_xjjscx;
        default: return nullptr;
    }
}

db::Query* TqlglzhcxForm::shownList() const { return DBGrid1->query(); }

void TqlglzhcxForm::bindShownList(db::Query* list) {
    // Leaves the grid alone when the same list is opened again.
    if (DBGrid1->query() != list) DBGrid1->setQuery(list);
}

void TqlglzhcxForm::PrepareOpen() { tabs_->setMode(1); }

void TqlglzhcxForm::PanelClick(int tab) { tabs_->click(tab); }

// The preparation must come first: it passes on the current tab, and it also switches off the
// filters of all six lists.
void TqlglzhcxForm::BitBtn1Click() {
    qlcxtjForm->PrepareMoneyConditionForm(FCurrentTab);
    qlcxtjForm->ShowModal();
}

// Takes the list from the chosen tab, not from the grid, so the headings and the data belong to
// the same tab.
void TqlglzhcxForm::BitBtn2Click() {
    const MoneyQueryTab& tab = MoneyQueryTabOf(FCurrentTab);
    qlglcxreportForm->PrintList(tab, listOf(FCurrentTab));
}

// Covers all six lists, because each keeps its own filter flag whichever tab is chosen.
void TqlglzhcxForm::ClearListFilters() {
    for (int tab = 1; tab <= 6; ++tab) listOf(tab)->setFiltered(false);
}

// Leaves every list closed and unfiltered, so a later opening starts with an empty grid.
void TqlglzhcxForm::FormClose() {
    ClearListFilters();
    for (int tab = 1; tab <= 6; ++tab) listOf(tab)->close();
}

void TqlglzhcxForm::BitBtn4Click() {
    FormClose();
    closeFromCode();
}

void TqlglzhcxForm::closeEvent(QCloseEvent* event) {
    // The base class decides first; if it refuses the close, the lists stay open and the window
    // keeps its contents.
    ui::Form::closeEvent(event);
    if (event->isAccepted()) FormClose();
}
