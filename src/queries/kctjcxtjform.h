#pragma once
#include "ui/form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class DropDownComboBox;

// The stock query conditions (货品库存查询条件): the ticked goods and unit-price
// conditions become the filter of the list the stock query shows.
class TkctjcxtjForm : public ui::Form {
    Q_OBJECT
public:
    explicit TkctjcxtjForm(QWidget* parent = nullptr);

    QCheckBox* CheckBox1;  // 商品编号
    QCheckBox* CheckBox2;  // 商品类型
    QCheckBox* CheckBox3;  // 商品名称
    QCheckBox* CheckBox4;  // 商品型号
    QCheckBox* CheckBox5;  // 单价
    QLineEdit* Edit1;
    DropDownComboBox* ComboBox1;
    DropDownComboBox* ComboBox2;
    DropDownComboBox* ComboBox3;
    QRadioButton* RadioButton1;  // 大于
    QRadioButton* RadioButton2;  // 等于
    QRadioButton* RadioButton3;  // 小于
    QLineEdit* Edit2;
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn2;  // 取消

    // The stock query's set-up before the show: fields emptied, 等于, nothing ticked.
    void Prepare();
    void BitBtn1Click();
    void BitBtn2Click();
};
extern TkctjcxtjForm* kctjcxtjForm;
