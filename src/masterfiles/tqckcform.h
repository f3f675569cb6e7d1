#pragma once
#include "data/query.h"
#include "masterfiles/crudlist.h"

class QLineEdit;
class QPushButton;

// The opening stock: one quantity per goods item and warehouse, with their total.
// Entering, changing or deleting one shifts the stock ledger of that goods item and
// warehouse by the difference.
class TqckcForm : public CrudListDialog {
    Q_OBJECT
public:
    explicit TqckcForm(QWidget* parent = nullptr);

    QLineEdit* Edit1;  // 期初库存合计 (read only)
    QPushButton* BitBtn1;  // 增加
    QPushButton* BitBtn2;  // 修改
    QPushButton* BitBtn3;  // 删除
    QPushButton* BitBtn4;  // 打印
    QPushButton* BitBtn6;  // 退出

    db::Query ADODS_qckc{QStringLiteral("select * from [期初库存]")};

    // The opener's preparation and the reopening after a save: opened, totalled into
    // Edit1, sorted on the code, laid out.
    void OpenOpeningStock();

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn6Click();
};

extern TqckcForm* qckcForm;
