#pragma once
#include "trade/moneylinedialog.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The line dialog of the one-line money kinds (5 bank settlement, 6 cash settlement).
class TqllrForm2 : public MoneyLineDialog {
    Q_OBJECT
public:
    explicit TqllrForm2(QWidget* parent = nullptr);

    QLineEdit* Edit1;  // 借方金额
    QLineEdit* Edit2;  // 贷方金额
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn2;  // 取消

    void ClearFields();
    void BitBtn1Click();
};

extern TqllrForm2* qllrForm2;
