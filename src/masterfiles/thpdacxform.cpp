/*
 * Collects up to six search conditions and applies them as a filter to the goods file's own data
 * set. The table conditions_ ties each check box to its input, its column and, for the prices, its
 * three operator buttons. Confirming builds the filter from that table, reopens the goods list
 * with it and then closes the form. The drop-down lists are filled on opening, the lower ones from
 * the choices above them.
 */
#include "masterfiles/thpdacxform.h"

#include "masterfiles/dropdowncombo.h"
#include "masterfiles/goodscascade.h"
#include "masterfiles/goodslookup.h"
#include "masterfiles/thpdaform.h"
#include "ui/messagebox.h"
#include "ui/numerickey.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

ThpdacxForm* hpdacxForm = nullptr;

ThpdacxForm::ThpdacxForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("货品档案查询"));
    setFixedBorder(470, 300);
    setEnterMode(ui::EnterMode::NextControl);
    QCheckBox** boxes[] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6};
    const char* captions[] = {"商品编号", "商品类型", "商品名称", "商品型号", "进货价格", "销售价格"};
    // Row i starts at 14 + i * 36, so row 4 lies at 158. The inputs below repeat these heights as
    // plain numbers, so a changed spacing has to be carried over to them.
    for (int i = 0; i < 6; ++i) {
        *boxes[i] = new QCheckBox(QString::fromUtf8(captions[i]), this);
        (*boxes[i])->setGeometry(16, 14 + i * 36, 90, 24);
    }
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(110, 14, 200, 24);
    ComboBox1 = new DropDownComboBox(this);
    ComboBox2 = new DropDownComboBox(this);
    ComboBox3 = new DropDownComboBox(this);
    ComboBox1->setGeometry(110, 50, 200, 24);
    ComboBox2->setGeometry(110, 86, 200, 24);
    ComboBox3->setGeometry(110, 122, 200, 24);
    Edit2 = new QLineEdit(this);
    Edit2->setGeometry(110, 158, 120, 24);
    Edit3 = new QLineEdit(this);
    Edit3->setGeometry(110, 194, 120, 24);
    // The prices take decimal keys only; the goods code stays free text.
    for (QLineEdit* e : {Edit2, Edit3}) ui::FilterNumericKey(e, ui::NumericKeys::Decimal);
    QRadioButton** radios[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4, &RadioButton5, &RadioButton6};
    const char* operators[] = {"大于", "等于", "小于"};
    // Each price gets its own group, since radio buttons with one parent would otherwise exclude
    // each other across both rows. For g = 1 and i = 1 the index is 4, so RadioButton5 is placed
    // at 300, 194.
    for (int g = 0; g < 2; ++g) {
        auto* group = new QButtonGroup(this);
        for (int i = 0; i < 3; ++i) {
            // A reference to the member pointer, so the assignment below sets the member itself.
            QRadioButton*& r = *radios[g * 3 + i];
            r = new QRadioButton(QString::fromUtf8(operators[i]), this);
            r->setGeometry(240 + i * 60, 158 + g * 36, 56, 24);
            group->addButton(r);
        }
    }
    // Both prices start with "等于"; Reset restores the same choice.
    RadioButton2->setChecked(true);
    RadioButton5->setChecked(true);
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setGeometry(110, 250, 90, 30);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setGeometry(240, 250, 90, 30);
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);

    // Filled only after the widgets exist, since it takes their pointers. The operator buttons
    // stand in the order of their captions: greater, equal, less.
    conditions_ = {
        {CheckBox1, Edit1, QStringLiteral("商品编号")},
        {CheckBox2, ComboBox1, QStringLiteral("商品类型")},
        {CheckBox3, ComboBox2, QStringLiteral("商品名称")},
        {CheckBox4, ComboBox3, QStringLiteral("商品型号")},
        {CheckBox5, Edit2, QStringLiteral("进货价格"), {RadioButton1, RadioButton2, RadioButton3}},
        {CheckBox6, Edit3, QStringLiteral("销售价格"), {RadioButton4, RadioButton5, RadioButton6}},
    };
    AutoTickConditions(conditions_);
    connect(ComboBox1, &DropDownComboBox::dropDown, this, [this] { ComboBox1DropDown(); });
    connect(ComboBox2, &DropDownComboBox::dropDown, this, [this] { ComboBox2DropDown(); });
    connect(ComboBox3, &DropDownComboBox::dropDown, this, [this] { ComboBox3DropDown(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

// Brings the form back to its starting state. The check boxes are cleared after the inputs, so a
// tick set off by a changing text does not remain.
void ThpdacxForm::Reset() {
    for (QLineEdit* e : {Edit1, Edit2, Edit3}) e->clear();
    for (DropDownComboBox* c : {ComboBox1, ComboBox2, ComboBox3}) c->setEditText(QString());
    for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6}) b->setChecked(false);
    RadioButton2->setChecked(true);
    RadioButton5->setChecked(true);
}

void ThpdacxForm::ComboBox1DropDown() { FillGoodsTypeList(ComboBox1); }
// Names depend on the type and models on both type and name, so the lists are fetched at each
// drop-down to follow the current texts.
void ThpdacxForm::ComboBox2DropDown() { FillGoodsNameList(ComboBox2, ComboBox1); }
void ThpdacxForm::ComboBox3DropDown() { FillGoodsModelList(ComboBox3, ComboBox1, ComboBox2); }

void ThpdacxForm::BitBtn1Click() {
    const std::optional<db::Filter> filter = BuildConditionFilter(conditions_, TextMatch::Strict);
    // Without a filter the form stays open, and the goods list keeps what it showed.
    if (!filter) return;
    try {
        // The filter is set before the list is opened, so the list comes up with the filtered
        // rows. An error in either step is shown and keeps this form open for another try.
        ApplyConditionFilter(hpdaForm->ADODS_hpda, *filter);
        hpdaForm->OpenGoodsList();
    } catch (const db::Error& e) {
        ui::ShowError(e.message());
        return;
    }
    closeFromCode();
}

void ThpdacxForm::BitBtn2Click() { closeFromCode(); }
