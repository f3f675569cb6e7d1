#pragma once
#include "trade/moneylinedialog.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class DropDownComboBox;

// The line dialog of the money kinds whose lines name an item or account (1 to 4).
class TqllrForm1 : public MoneyLineDialog {
    Q_OBJECT
public:
    explicit TqllrForm1(QWidget* parent = nullptr);

    QLabel* Label1;               // item number label
    QLineEdit* Edit1;             // item or account number
    QLabel* Label2;               // item name label
    DropDownComboBox* ComboBox1;  // item or account name
    QLineEdit* Edit2;             // 借方金额
    QLineEdit* Edit3;             // 贷方金额
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;         // 确定
    QPushButton* BitBtn2;         // 取消

    // Empties every field (a new line).
    void ClearFields();
    // The item labels name the kind's number and name columns.
    void SetItemLabels(const MoneyKind& kind);

    void ComboBox1DropDown();
    void ComboBox1Change();
    void Edit1Change();
    void BitBtn1Click();

private:
    const MoneyKind& kind() const;
};

extern TqllrForm1* qllrForm1;
