#pragma once
#include "stock/borrowerdocumentform.h"

// The lending: goods that leave one warehouse on loan to a borrower. It also opens the
// return of lent goods, under the same right.
class ThpjcForm : public BorrowerDocumentForm {
    Q_OBJECT
public:
    explicit ThpjcForm(QWidget* parent = nullptr);

    QPushButton* BitBtn2;  // 还货管理
    QPushButton* BitBtn3;  // 增加
    QPushButton* BitBtn4;  // 修改
    QPushButton* BitBtn5;  // 删除
    QPushButton* BitBtn6;  // 打印
    QPushButton* BitBtn8;  // 退出

    // Starts a new return of lent goods and shows it; this window's lines stay as they are.
    void BitBtn2Click();
};

extern ThpjcForm* hpjcForm;
