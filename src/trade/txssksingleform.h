#pragma once
#include "ui/form.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class LineDialogCaller;
class DropDownComboBox;

// The collection line dialog: a goods item (chosen like a goods line, without a price),
// the total due, the amount received and the sales document's number, written into the
// scratch table of the collection being entered.
class TxssksingleForm : public ui::Form {
    Q_OBJECT
public:
    explicit TxssksingleForm(QWidget* parent = nullptr);

    int FAddMode = 0;  // 1 add and stay open, 0 modify line FLineNo and close
    int FLineNo = 0;
    LineDialogCaller* FCaller = nullptr;  // the collection window

    QLineEdit* Edit1;  // 商品编号
    QToolButton* SpeedButton1;
    DropDownComboBox* ComboBox1;  // 商品类型
    DropDownComboBox* ComboBox2;  // 商品名称
    DropDownComboBox* ComboBox3;  // 商品型号
    QLineEdit* Edit2;  // 单位
    QLineEdit* Edit3;  // 总金额
    QLineEdit* Edit4;  // 已收金额
    QLineEdit* Edit5;  // 销售单号
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn2;  // 取消

    void ClearFields();

    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void Edit1Change();
    void Edit3Change();  // the received amount follows the total while it is typed
    void SpeedButton1Click();
    void BitBtn1Click();  // writes the line
    void BitBtn2Click();
};

extern TxssksingleForm* xssksingleForm;
