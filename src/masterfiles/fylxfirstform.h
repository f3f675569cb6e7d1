#pragma once
#include "masterfiles/crudlist.h"

class QPushButton;

// What the three money-item lists differ in: FListKind 1 bank accounts, 2 expense
// items, 3 other-income items.
struct MoneyItemKind {
    int listKind;
    QString table;
    QString right;          // the opener's right, also the list caption
    QString dialogCaption;
};
const MoneyItemKind& moneyItemKind(int listKind);  // 1 to 3

// The money-item list (银行帐户设置, 费用类型设置, 其它收入设置): one window for the
// three tables of the same columns; items are added and deleted, never modified.
class TfylxFirstForm : public CrudListDialog {
    Q_OBJECT
public:
    explicit TfylxFirstForm(QWidget* parent = nullptr);

    int FListKind = 1;

    QPushButton* BitBtn1;  // 增加
    QPushButton* BitBtn2;  // 删除
    QPushButton* BitBtn3;  // 退出

    db::Query ADODS_yhzh{QStringLiteral("select [科目编号],[科目简名],[科目全名] from [银行帐户]")};
    db::Query ADODS_fylx{QStringLiteral("select [科目编号],[科目简名],[科目全名] from [费用类型]")};
    db::Query ADODS_qtsr{QStringLiteral("select [科目编号],[科目简名],[科目全名] from [其它收入]")};
    db::Query* dataSetOf(int listKind);

    // The openers' preparation: the kind's data set opened and bound, the caption set.
    void OpenKind(int listKind);

    void BitBtn1Click();
    void BitBtn2Click() { ConfirmDelete(*dataSet()); }
    void BitBtn3Click() { ExitList(); }

protected:
    void closeEvent(QCloseEvent* event) override;
};

extern TfylxFirstForm* fylxFirstForm;
