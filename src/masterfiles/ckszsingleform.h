#pragma once
#include "masterfiles/crudlist.h"

class QLineEdit;
class QPushButton;

// The warehouse dialog: a new warehouse's code and name.
class TckszsingleForm : public CrudEntryDialog {
    Q_OBJECT
public:
    explicit TckszsingleForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;      // 仓库编号
    QLineEdit* Edit2;      // 仓库名称
    QPushButton* BitBtn1;  // 保存
    QPushButton* BitBtn2;  // 取消
};

extern TckszsingleForm* ckszsingleForm;
