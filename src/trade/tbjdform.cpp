/*
 * Shows the quotation rows of one customer and starts their adding, changing, deleting and
 * printing. The text of Edit1 drives it: a change sets the khmc parameter and reloads ADOQ_bjd,
 * which feeds the grid, the edit dialog and the printout. Adding and changing go through the
 * shared bjdsingleForm, which writes the row itself and then calls ReopenList here. Prepare has to
 * run before each showing, so that no earlier customer's rows remain.
 */
#include "trade/tbjdform.h"

#include "common/format.h"
#include "masterfiles/dropdowncombo.h"
#include "report/reportform.h"
#include "trade/tbjdreportform.h"
#include "trade/tbjdsingleform.h"
#include "ui/datagrid.h"
#include "ui/messagebox.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

TbjdForm* bjdForm = nullptr;

TbjdForm::TbjdForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("报价单管理"));
    setFixedBorder(680, 440);
    auto* label = new QLabel(QStringLiteral("客户名称"), this);
    label->setGeometry(10, 12, 60, 24);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(72, 12, 236, 24);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setText(QStringLiteral("…"));
    SpeedButton1->setGeometry(310, 12, 24, 24);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setRowSelect(true);
    DBGrid1->setQuery(&ADOQ_bjd);
    DBGrid1->setGeometry(10, 46, 660, 330);
    ListBox1 = new QListWidget(this);
    ListBox1->setGeometry(72, 37, 262, 160);
    ListBox1->hide();
    const struct {
        const char* text;
        QPushButton** button;
        void (TbjdForm::*click)();
    } buttons[] = {{"增加", &BitBtn1, &TbjdForm::BitBtn1Click}, {"修改", &BitBtn2, &TbjdForm::BitBtn2Click},
                   {"删除", &BitBtn3, &TbjdForm::BitBtn3Click}, {"打印", &BitBtn4, &TbjdForm::BitBtn4Click},
                   {"退出", &BitBtn6, &TbjdForm::BitBtn6Click}};
    int left = 70;
    // Five buttons of width 90 at a step of 110 start at 70, 180, 290, 400 and 510, so the last
    // ends at 600 in the 680 wide window.
    for (const auto& b : buttons) {
        *b.button = new QPushButton(QString::fromUtf8(b.text), this);
        (*b.button)->setGeometry(left, 392, 90, 32);
        (*b.button)->setAutoDefault(false);
        connect(*b.button, &QPushButton::clicked, this, b.click);
        left += 110;
    }
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { BitBtn2Click(); });
}

// Clearing the name may run Edit1Change, which returns on an empty text; the rows therefore have
// to be dropped by the explicit close.
void TbjdForm::Prepare() {
    Edit1->clear();
    ADOQ_bjd.close();  // every opening starts with an empty list
}

// Keeps the parameter set by Edit1Change. The grid is laid out after opening: the query yields
// eight columns, 编号 is passed apart, and the seven widths belong to the other seven. 编号 must stay
// in the query because BitBtn2Click reads it.
void TbjdForm::ReopenList() {
    ADOQ_bjd.close();
    ADOQ_bjd.open();
    ui::LayoutGrid(DBGrid1, {QStringLiteral("编号")}, {60, 100, 100, 100, 60, 60, 100});
}

// Runs at every change of the text, typed or picked. An empty name leaves the current rows and
// parameter as they are.
void TbjdForm::Edit1Change() {
    const QString customer = Edit1->text().trimmed();
    if (customer.isEmpty()) return;
    ADOQ_bjd.close();
    ADOQ_bjd.setParam(QStringLiteral("khmc"), customer);
    try {
        ReopenList();
    } catch (const db::Error& e) {
        ui::ShowError(e.message());
    }
}

// Works as a toggle. The names are read anew at each opening, so partners added meanwhile appear.
void TbjdForm::SpeedButton1Click() {
    if (ListBox1->isVisible()) {
        ListBox1->hide();
        return;
    }
    ListBox1->clear();
    ADODS_khmc.open();
    for (ADODS_khmc.first(); !ADODS_khmc.eof(); ADODS_khmc.next()) ListBox1->addItem(ADODS_khmc.field(0).asString());
    ADODS_khmc.close();
    ListBox1->show();  // also when there is no partner: the name may be typed
    ListBox1->raise();
}

// Setting the text triggers Edit1Change, so picking a name also loads that customer's rows.
void TbjdForm::ListBox1Click() {
    if (QListWidgetItem* item = ListBox1->currentItem()) Edit1->setText(item->text());
    ListBox1->hide();
}

bool TbjdForm::customerGiven() {
    if (!Edit1->text().trimmed().isEmpty()) return true;
    ui::ShowError(QStringLiteral("客户名称不能为空！"));
    Edit1->setFocus();
    return false;
}

// The dialog object is reused, so leftovers from its last use are cleared first. The customer is
// trimmed just as in Edit1Change, which lets the added row match the list's query.
void TbjdForm::BitBtn1Click() {
    if (!customerGiven()) return;
    TbjdsingleForm* dialog = bjdsingleForm;
    dialog->ClearFields();
    dialog->setWindowTitle(QStringLiteral("报价单录入"));
    dialog->FCustomerName = Edit1->text().trimmed();
    dialog->FAddMode = 1;
    dialog->ShowModal();
}

// Also reached by double click, hence the check for a list that is closed or has no row.
void TbjdForm::BitBtn2Click() {
    if (!ADOQ_bjd.isOpen() || ADOQ_bjd.isEmpty()) return;
    if (!customerGiven()) return;
    TbjdsingleForm* dialog = bjdsingleForm;
    // The goods number first: its look-up fills the goods file's values, which the
    // stored row's values then replace, so the dialog shows the row as it is stored.
    dialog->Edit4->setText(ADOQ_bjd.fieldByName(QStringLiteral("商品编号")).asString());
    dialog->ComboBox1->setEditText(ADOQ_bjd.fieldByName(QStringLiteral("商品类型")).asString());
    dialog->ComboBox2->setEditText(ADOQ_bjd.fieldByName(QStringLiteral("商品名称")).asString());
    dialog->ComboBox3->setEditText(ADOQ_bjd.fieldByName(QStringLiteral("商品型号")).asString());
    dialog->Edit1->setText(ADOQ_bjd.fieldByName(QStringLiteral("单位")).asString());
    const double price = ADOQ_bjd.fieldByName(QStringLiteral("单价")).asFloat();
    // A zero price is shown as an empty box; the dialog turns an empty price back into 0 when it
    // saves.
    dialog->Edit2->setText(price == 0 ? QString() : FormatFloat(QStringLiteral("0.0000"), price));
    dialog->Edit3->setText(ADOQ_bjd.fieldByName(QStringLiteral("货品描述")).asString());
    dialog->setWindowTitle(QStringLiteral("报价单修改"));
    dialog->FAddMode = 0;
    dialog->FEditId = int(ADOQ_bjd.fieldByName(QStringLiteral("编号")).asInteger());
    dialog->ShowModal();
}

void TbjdForm::BitBtn3Click() {
    if (!ADOQ_bjd.isOpen() || ADOQ_bjd.isEmpty()) return;
    if (!ui::Confirm(QStringLiteral("您确定删除本记录吗？"), QStringLiteral("删除"))) return;
    try {
        ADOQ_bjd.deleteRecord();  // one statement: the current row only
    } catch (const db::Error& e) {
        ui::ShowError(e.message());
        // After a failed deletion the rows are read again, so the grid shows what the database
        // holds.
        ReopenList();
    }
}

void TbjdForm::BitBtn4Click() {
    ListBox1->hide();
    report::PrintWithTitle(*bjdreportForm, QStringLiteral("报价单"), {}, &ADOQ_bjd);
}

void TbjdForm::FormClose() { ADOQ_bjd.close(); }

void TbjdForm::BitBtn6Click() {
    FormClose();
    closeFromCode();
}

// The base class decides first; if it refuses the close, the window stays and keeps its rows.
void TbjdForm::closeEvent(QCloseEvent* event) {
    ui::Form::closeEvent(event);
    if (event->isAccepted()) FormClose();
}
