/*
 * Asks for conditions on goods number, type, name, model and unit price, and narrows the list that
 * the stock window is showing. The inputs are described once as a table of tick box, input and
 * field name, used both to link ticks with inputs and to build the filter. The stock window calls
 * Prepare() and then shows the dialog; OK reopens that window's current list with the filter and
 * has it displayed and totalled again.
 */
#include "queries/kctjcxtjform.h"

#include "masterfiles/crudlistfilter.h"
#include "masterfiles/dropdowncombo.h"
#include "masterfiles/goodscascade.h"
#include "queries/hpkccxtjform.h"
#include "ui/combo.h"
#include "ui/numerickey.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TkctjcxtjForm* kctjcxtjForm = nullptr;

namespace {
// Pairs each tick box with its input and the column it tests; the price row also carries its three
// comparison buttons, in the order greater, equal, less. The pointers are read when this is
// called, so the controls must already exist. [单价] is the alias of whichever price the shown list
// uses, so the same condition tests sales prices when the sales list is up.
std::vector<Condition> conditionsOf(TkctjcxtjForm& f) {
    return {{f.CheckBox1, f.Edit1, QStringLiteral("商品编号")},
            {f.CheckBox2, f.ComboBox1, QStringLiteral("商品类型")},
            {f.CheckBox3, f.ComboBox2, QStringLiteral("商品名称")},
            {f.CheckBox4, f.ComboBox3, QStringLiteral("商品型号")},
            {f.CheckBox5, f.Edit2, QStringLiteral("单价"), {f.RadioButton1, f.RadioButton2, f.RadioButton3}}};
}
}  // namespace

TkctjcxtjForm::TkctjcxtjForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("货品库存查询条件"));
    setFixedBorder(445, 172);
    setEnterMode(ui::EnterMode::NextControl);
    const auto box = [this](const char* name, const QString& caption, int x, int y) {
        auto* b = new QCheckBox(caption, this);
        b->setObjectName(QString::fromUtf8(name));
        b->setGeometry(x, y, 80, 22);
        return b;
    };
    const auto combo = [this](const char* name, int x, int y) {
        auto* c = new DropDownComboBox(this);
        c->setObjectName(QString::fromUtf8(name));
        c->setGeometry(x, y, 120, 22);
        return c;
    };
    const auto edit = [this](const char* name, int x, int y, int w) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromUtf8(name));
        e->setGeometry(x, y, w, 22);
        return e;
    };
    CheckBox1 = box("CheckBox1", QStringLiteral("商品编号"), 10, 10);
    Edit1 = edit("Edit1", 92, 10, 120);
    CheckBox2 = box("CheckBox2", QStringLiteral("商品类型"), 224, 10);
    ComboBox1 = combo("ComboBox1", 306, 10);
    CheckBox3 = box("CheckBox3", QStringLiteral("商品名称"), 10, 42);
    ComboBox2 = combo("ComboBox2", 92, 42);
    CheckBox4 = box("CheckBox4", QStringLiteral("商品型号"), 224, 42);
    ComboBox3 = combo("ComboBox3", 306, 42);
    CheckBox5 = box("CheckBox5", QStringLiteral("单价"), 10, 74);
    const auto radio = [this](const char* name, const QString& caption, int x) {
        auto* r = new QRadioButton(caption, this);
        r->setObjectName(QString::fromUtf8(name));
        r->setGeometry(x, 74, 56, 22);
        return r;
    };
    RadioButton1 = radio("RadioButton1", QStringLiteral("大于"), 92);
    RadioButton2 = radio("RadioButton2", QStringLiteral("等于"), 150);
    RadioButton3 = radio("RadioButton3", QStringLiteral("小于"), 208);
    Edit2 = edit("Edit2", 306, 74, 120);
    ui::FilterNumericKey(Edit2, ui::NumericKeys::Decimal);

    connect(ComboBox1, &DropDownComboBox::dropDown, this, [this] { FillGoodsTypeList(ComboBox1); });
    // The name list is given the type box, and the model list below both type and name, so each
    // can follow what was chosen before it. Filling at drop-down time means the current texts are
    // used.
    connect(ComboBox2, &DropDownComboBox::dropDown, this, [this] { FillGoodsNameList(ComboBox2, ComboBox1); });
    connect(ComboBox3, &DropDownComboBox::dropDown, this, [this] { FillGoodsModelList(ComboBox3, ComboBox1, ComboBox2); });
    // Placed after the last input is created, as the table holds their pointers.
    AutoTickConditions(conditionsOf(*this));

    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(240, 128, 80, 30);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(340, 128, 80, 30);
    // Enter is meant to move to the next control, so neither button may take it as a press.
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);
    setCancelButton(BitBtn2);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

// Starts each opening without leftovers from the last one, with "equal" as the price comparison.
void TkctjcxtjForm::Prepare() {
    Edit1->clear();
    Edit2->clear();
    for (QComboBox* c : {static_cast<QComboBox*>(ComboBox1), static_cast<QComboBox*>(ComboBox2),
                         static_cast<QComboBox*>(ComboBox3)})
        ui::setComboText(c, QString());
    RadioButton2->setChecked(true);
    // The ticks are cleared last, because emptying the inputs above could change them through
    // AutoTickConditions().
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5}) b->setChecked(false);
}

// Works on whichever of the stock window's four lists is on display, so scope and price basis stay
// as chosen there. If that window has shown no list yet, the dialog just closes.
void TkctjcxtjForm::BitBtn1Click() {
    ThpkccxtjForm* query = hpkccxtjForm;
    if (!query->DS_ckqd) {
        closeFromCode();
        return;
    }
    // A unit price that is no number is told and changes nothing.
    const std::optional<db::Filter> filter = BuildConditionFilter(conditionsOf(*this), TextMatch::Strict);
    // Returning here keeps the dialog open with its inputs, so the price can be corrected; the
    // list has not been touched yet.
    if (!filter) return;
    db::Query& list = *query->DS_ckqd;
    list.open(*filter, QStringLiteral("[商品编号]"));
    closeFromCode();
    // Show() binds and sorts the reopened list and recomputes the totals, which would otherwise
    // still be those of the unfiltered stock. Eight widths are passed even for a nine-column list.
    query->Show(list, ThpkccxtjForm::kListWidths);
}

// Leaves the list alone; whatever was typed is cleared by the next Prepare().
void TkctjcxtjForm::BitBtn2Click() { closeFromCode(); }
