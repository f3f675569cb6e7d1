#pragma once
#include "masterfiles/crudlist.h"

class QPushButton;

// The warehouse list (仓库设置): warehouses are added and deleted, never modified.
class TckszForm : public CrudListDialog {
    Q_OBJECT
public:
    explicit TckszForm(QWidget* parent = nullptr);

    QPushButton* BitBtn1;  // 增加
    QPushButton* BitBtn2;  // 删除
    QPushButton* BitBtn3;  // 退出

    db::Query ADODS_cksz{QStringLiteral("select [仓库编号],[仓库名称] from [仓库设置]")};

    void BitBtn1Click();
    // A warehouse that holds stock is refused; any other goes through ConfirmDelete.
    void BitBtn2Click();
    void BitBtn3Click() { ExitList(); }
};

extern TckszForm* ckszForm;
