#pragma once
#include "ui/form.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class LineDialogCaller;
class DropDownComboBox;

// The goods-line dialog: every goods line of every goods document is entered or
// changed here and written into the scratch table [临时销售订单].
class TxsddsingleForm : public ui::Form {
    Q_OBJECT
public:
    explicit TxsddsingleForm(QWidget* parent = nullptr);

    int FAddMode = 1;  // 1 add, 0 modify line FLineNo
    int FLineNo = 0;
    int FDocKind = 0;  // the calling document, 1..11
    LineDialogCaller* FCaller = nullptr;

    QLineEdit* Edit1;  // 商品编号
    QToolButton* SpeedButton1;
    DropDownComboBox* ComboBox1;  // 商品类型
    DropDownComboBox* ComboBox2;  // 商品名称
    DropDownComboBox* ComboBox3;  // 商品型号
    QLineEdit* Edit2;  // 单位
    QLineEdit* Edit3;  // 数量
    QLineEdit* Edit4;  // 单价
    QLineEdit* Edit5;  // 金额
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn2;  // 取消

    // Empties every field (a new line).
    void ClearFields();

    void ComboBox1DropDown();
    void ComboBox2DropDown();
    void ComboBox3DropDown();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void Edit1Change();
    void AmountChange();  // Edit3Change and Edit4Change
    void SpeedButton1Click();
    void BitBtn1Click();  // WriteScratchLine
    void BitBtn2Click();

private:
    void proposePrice(double purchasePrice, double salesPrice);
};

extern TxsddsingleForm* xsddsingleForm;
