#pragma once
#include "stock/borrowerdocumentform.h"

// The return of lent goods: goods that a borrower brings back into one warehouse. Opened
// only from the lending window.
class ThpjcghForm : public BorrowerDocumentForm {
    Q_OBJECT
public:
    explicit ThpjcghForm(QWidget* parent = nullptr);

    QPushButton* BitBtn2;  // 增加
    QPushButton* BitBtn3;  // 修改
    QPushButton* BitBtn4;  // 删除
    QPushButton* BitBtn5;  // 打印
    QPushButton* BitBtn7;  // 退出
};

extern ThpjcghForm* hpjcghForm;
