#pragma once
#include "data/query.h"
#include "ui/form.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class DropDownComboBox;
namespace ui {
class DateEdit;
}

// The payment registration: one payment to a supplier, one row of [采购付款单],
// saved on 确定.
class TfkdjForm : public ui::Form {
    Q_OBJECT
public:
    explicit TfkdjForm(QWidget* parent = nullptr);

    ui::DateEdit* DateEdit1;      // 付款日期
    QLineEdit* Edit1;             // 付款单号 (read only)
    QLineEdit* Edit4;             // 采购员
    DropDownComboBox* ComboBox2;  // 供货商, free text or a partner
    QLineEdit* Edit2;             // 款项说明
    QLineEdit* Edit3;             // 付款金额
    DropDownComboBox* ComboBox3;  // 付款方式, free text or one of the listed
    QPlainTextEdit* Memo1;        // 备注
    QPushButton* BitBtn1;         // 确定
    QPushButton* BitBtn2;         // 取消

    db::Query ADOQ_findfkdh{QStringLiteral("select [付款单号] from [采购付款单] where [付款单号]=:fkdh")};
    db::Query UQ_addfkdj{QStringLiteral(
        "insert into [采购付款单] ([付款日期],[付款单号],[采购员],[供货商],[款项说明],[付款金额],[付款方式],[备注]) "
        "values(:fkrq,:fkdh,:cgy,:ghs,:kxsm,:fkje,:fkfs,:bz)")};

    // What the opener does before showing the window: a new payment for today.
    void PrepareNewPayment();
    void FormCreate();
    void ComboBox2DropDown();
    void DateEdit1Change();
    void BitBtn1Click();
};

extern TfkdjForm* fkdjForm;
