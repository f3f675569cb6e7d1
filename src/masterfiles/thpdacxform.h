#pragma once
#include "masterfiles/crudlistfilter.h"
#include "ui/form.h"

#include <vector>

class DropDownComboBox;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The goods query: strict conditions on code, type, name and model and numeric ones
// on the two prices, put as a filter on the goods file's list.
class ThpdacxForm : public ui::Form {
    Q_OBJECT
public:
    explicit ThpdacxForm(QWidget* parent = nullptr);

    QCheckBox* CheckBox1;  // 商品编号
    QCheckBox* CheckBox2;  // 商品类型
    QCheckBox* CheckBox3;  // 商品名称
    QCheckBox* CheckBox4;  // 商品型号
    QCheckBox* CheckBox5;  // 进货价格
    QCheckBox* CheckBox6;  // 销售价格
    QLineEdit* Edit1;
    DropDownComboBox* ComboBox1;
    DropDownComboBox* ComboBox2;
    DropDownComboBox* ComboBox3;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QRadioButton* RadioButton1;  // 大于
    QRadioButton* RadioButton2;  // 等于
    QRadioButton* RadioButton3;  // 小于
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton6;
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn2;  // 取消

    // The entry protocol of the goods file's 查询: fields emptied, boxes unticked, 等于.
    void Reset();
    void ComboBox1DropDown();
    void ComboBox2DropDown();
    void ComboBox3DropDown();
    void BitBtn1Click();
    void BitBtn2Click();

private:
    std::vector<Condition> conditions_;
};

extern ThpdacxForm* hpdacxForm;
