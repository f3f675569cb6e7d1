#pragma once
#include "masterfiles/crudlist.h"

class QLineEdit;
class QPushButton;

// The borrower dialog: a new borrower's name.
class TAddJhhrForm : public CrudEntryDialog {
    Q_OBJECT
public:
    explicit TAddJhhrForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;      // 借/还货人
    QPushButton* BitBtn1;  // 添加
    QPushButton* BitBtn2;  // 取消
};

extern TAddJhhrForm* AddJhhrForm;
