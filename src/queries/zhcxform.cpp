/*
 * Provides the frame that the combined query windows share: tabs, one grid, two totals and the
 * ways in and out. A subclass supplies a list per tab through listOfTab, and each tab stands for
 * one mode number, counted from the first mode. The select button hands that mode to the condition
 * dialog, which finds the window again through ofMode and puts the opened list in the grid. Totals
 * come from whatever list the grid holds, and leaving the window closes the lists.
 */
#include "queries/zhcxform.h"

#include "data/query.h"
#include "common/format.h"
#include "queries/xscxtjform.h"
#include "queries/zhcxmodes.h"
#include "ui/sumcolumns.h"
#include "ui/datagrid.h"
#include "ui/togglepanel.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Holds the windows now alive, in order of construction, without owning them. Being local to the
// function, the list exists from its first use.
QList<CombinedQueryForm*>& liveWindows() {
    static QList<CombinedQueryForm*> windows;
    return windows;
}
}  // namespace

CombinedQueryForm::CombinedQueryForm(const QString& caption, int firstMode, const QStringList& tabCaptions,
                                     QWidget* parent)
    : ui::Form(parent), firstMode_(firstMode) {
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* strip = new QHBoxLayout;
    tabGroup_ = new ui::ToggleGroup(&FCurrentTab, this);
    for (int i = 0; i < tabCaptions.size(); ++i) {
        auto* panel = new ui::TogglePanel(tabCaptions[i], this);
        panel->setMinimumSize(100, 28);
        strip->addWidget(panel);
        tabs_.append(panel);
        tabGroup_->add(panel, i + 1);
    }
    // A tab switch closes the list in the grid, so ShowTotals then writes zeros until new
    // conditions are run. The handler uses DBGrid1, created further down, so no tab may be
    // switched before that.
    tabGroup_->setEffect([this](int) {
        if (db::Query* shown = DBGrid1->query()) shown->close();
        ShowTotals();
    });
    BitBtn1 = new QPushButton(QStringLiteral("选择查询条件"), this);
    strip->addWidget(BitBtn1);
    layout->addLayout(strip);

    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setRowSelect(true);
    ui::ShowFigures(DBGrid1, UnitPriceFields());
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(DBGrid1, 1);

    auto* totals = new QHBoxLayout;
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    for (QLineEdit* e : {Edit1, Edit2}) {
        e->setReadOnly(true);
        e->setStyleSheet(QStringLiteral("color: red"));
    }
    totals->addStretch();
    totals->addWidget(new QLabel(QStringLiteral("数量合计"), this));
    totals->addWidget(Edit1);
    totals->addWidget(new QLabel(QStringLiteral("金额合计"), this));
    totals->addWidget(Edit2);
    layout->addLayout(totals);

    auto* buttons = new QHBoxLayout;
    BitBtn2 = new QPushButton(QStringLiteral("报表打印"), this);
    BitBtn4 = new QPushButton(QStringLiteral("退出"), this);
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn4);
    layout->addLayout(buttons);
    resize(900, 560);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    // Escape ends a dialog without a close event; every way out drops the lists.
    connect(this, &QDialog::finished, this, [this] { DropLists(); });
    liveWindows().append(this);
}

// Without the removal, ofMode could return a destroyed window.
CombinedQueryForm::~CombinedQueryForm() { liveWindows().removeAll(this); }

void CombinedQueryForm::bindFirstList() { DBGrid1->setQuery(listOfTab(1)); }

void CombinedQueryForm::PrepareOpening() {
    Edit1->setText(QStringLiteral("0.00"));
    Edit2->setText(QStringLiteral("0.00"));
    tabGroup_->setMode(1);
}

void CombinedQueryForm::TabClick(int tab) { tabGroup_->click(tab); }

// Lifts the filters but leaves the lists open, unlike DropLists.
void CombinedQueryForm::ClearListFilters() {
    for (int tab = 1; tab <= tabCount(); ++tab)
        if (db::Query* list = listOfTab(tab)) list->setFiltered(false);
}

void CombinedQueryForm::DropLists() {
    for (int tab = 1; tab <= tabCount(); ++tab)
        if (db::Query* list = listOfTab(tab)) {
            list->setFiltered(false);
            list->close();
        }
}

void CombinedQueryForm::BitBtn1Click() {
    if (!xscxtjForm) return;
    // Tab to mode: first mode 1 and tab 2 give 1 + 2 - 1 = 2. The dialog's run() does the reverse.
    xscxtjForm->PrepareConditionForm(*this, firstMode_ + FCurrentTab - 1);
    xscxtjForm->ShowModal();
    // The preparation drops the shown list's conditions: a cancel leaves it showing more rows.
    ShowTotals();
}

CombinedQueryForm::TotalFields CombinedQueryForm::totalFieldsOfTab(int tab) const {
    const zhcx::ConditionMode* mode = zhcx::ConditionModeOf(firstMode_ + tab - 1);
    return mode ? TotalFields{mode->quantityField, mode->amountField} : TotalFields{};
}

// Searches for the tab whose list the grid shows instead of using FCurrentTab, since the grid can
// still hold another tab's list after a switch. A missing or closed list leaves both totals at 0,
// and an empty field name leaves its own at 0.
void CombinedQueryForm::ShowTotals() {
    double quantity = 0, amount = 0;
    db::Query* shown = DBGrid1->query();
    for (int tab = 1; shown && shown->isOpen() && tab <= tabCount(); ++tab) {
        if (listOfTab(tab) != shown) continue;
        const TotalFields fields = totalFieldsOfTab(tab);
        if (!fields.quantity.isEmpty()) quantity = ui::SumColumns(*shown, {fields.quantity}).front();
        if (!fields.amount.isEmpty()) amount = ui::SumColumns(*shown, {fields.amount}).front();
        break;
    }
    Edit1->setText(FormatFloat(QStringLiteral("0.00"), quantity));
    Edit2->setText(FormatFloat(QStringLiteral("0.00"), amount));
}

void CombinedQueryForm::BitBtn4Click() { closeFromCode(); }

void CombinedQueryForm::closeEvent(QCloseEvent* event) {
    DropLists();
    ui::Form::closeEvent(event);
}

// A window covers firstMode_ up to but not including firstMode_ + tabCount(): first mode 1 with
// three tabs takes 1 to 3, not 4. Ranges of windows alive together must not overlap, or the one
// built first wins.
CombinedQueryForm* CombinedQueryForm::ofMode(int mode) {
    for (CombinedQueryForm* w : liveWindows())
        if (mode >= w->firstMode_ && mode < w->firstMode_ + w->tabCount()) return w;
    return nullptr;
}
