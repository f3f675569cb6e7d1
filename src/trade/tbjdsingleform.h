#pragma once
#include "ui/form.h"

class QLineEdit;
class QPushButton;
class QToolButton;
class DropDownComboBox;

// The quotation row dialog: writes one [报价单] row when confirmed; adding stays open
// for the next row, modifying closes.
class TbjdsingleForm : public ui::Form {
    Q_OBJECT
public:
    explicit TbjdsingleForm(QWidget* parent = nullptr);

    int FAddMode = 0;        // 1 add and stay open, 0 modify row FEditId and close
    int FEditId = 0;         // [编号] of the row being changed
    QString FCustomerName;   // the customer added rows are quoted to

    QLineEdit* Edit4;  // 商品编号
    QToolButton* SpeedButton1;
    DropDownComboBox* ComboBox1;  // 商品类型
    DropDownComboBox* ComboBox2;  // 商品名称
    DropDownComboBox* ComboBox3;  // 商品型号
    QLineEdit* Edit1;  // 单位
    QLineEdit* Edit2;  // 单价
    QLineEdit* Edit3;  // 货品描述
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn2;  // 取消

    void ClearFields();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void Edit4Change();
    void SpeedButton1Click();
    void BitBtn1Click();  // writes the row
    void BitBtn2Click();
};

extern TbjdsingleForm* bjdsingleForm;
