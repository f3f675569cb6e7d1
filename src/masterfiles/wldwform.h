#pragma once
#include "masterfiles/crudlist.h"

class QPushButton;

// The partner list (往来单位设置): add, modify, delete, query and print partners.
class TWldwForm : public CrudListDialog {
    Q_OBJECT
public:
    explicit TWldwForm(QWidget* parent = nullptr);

    QPushButton* BitBtn1;  // 增加
    QPushButton* BitBtn2;  // 修改
    QPushButton* BitBtn3;  // 删除
    QPushButton* BitBtn4;  // 查询
    QPushButton* BitBtn5;  // 打印
    QPushButton* BitBtn6;  // 退出

    db::Query ADODS_wldw{QStringLiteral("select * from [往来单位]")};

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click() { ExitList(); }
};

extern TWldwForm* wldwForm;

// The partner grid: key hidden, the thirteen columns' widths.
extern const ListLayout kPartnerLayout;
