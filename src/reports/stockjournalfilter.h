#pragma once
#include "ui/form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class DropDownComboBox;

// The stock journal filter (请选择查询条件): narrows the calling journal's rows to the
// goods items equal to the filled goods code, type, name and model.
class TkccxForm : public ui::Form {
    Q_OBJECT
public:
    explicit TkccxForm(QWidget* parent = nullptr);

    int FCallerKind = 0;  // 1 the daily journal, 2 the monthly journal
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QLineEdit* Edit1;             // 商品编号
    DropDownComboBox* ComboBox1;  // 商品类型
    DropDownComboBox* ComboBox2;  // 商品名称
    DropDownComboBox* ComboBox3;  // 商品型号
    QPushButton* BitBtn1;         // 确定
    QPushButton* BitBtn2;         // 取消

    // The caller's set-up: fields emptied, boxes unticked, the caller noted.
    void Prepare(int callerKind);
    void BitBtn1Click();
    void BitBtn2Click();
};
extern TkccxForm* kccxForm;
