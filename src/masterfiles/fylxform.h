#pragma once
#include "masterfiles/crudlist.h"

class QLineEdit;
class QPushButton;
struct MoneyItemKind;

// The money-item dialog: adds an item to the table of the list's current kind.
class TfylxForm : public CrudEntryDialog {
    Q_OBJECT
public:
    explicit TfylxForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;      // 科目全名
    QLineEdit* Edit2;      // 科目编号
    QLineEdit* Edit3;      // 科目简名
    QPushButton* BitBtn1;  // 保存
    QPushButton* BitBtn2;  // 取消

    // 增加: fields emptied, the kind's caption, its three checks and its insert.
    void PrepareKind(const MoneyItemKind& kind);
};

extern TfylxForm* fylxForm;
