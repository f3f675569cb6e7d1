#pragma once
#include "masterfiles/crudlist.h"

class QPushButton;

// The staff list (工作人员设置). Staff are the operators who log in; a new one gets a
// copy of the rights template, a deleted one loses his rights; the superuser stays.
class TgzryForm : public CrudListDialog {
    Q_OBJECT
public:
    explicit TgzryForm(QWidget* parent = nullptr);

    QPushButton* BitBtn1;  // 增加
    QPushButton* BitBtn2;  // 修改
    QPushButton* BitBtn3;  // 删除
    QPushButton* BitBtn5;  // 退出

    // The password column is a mask: the stored hash is never read into the list.
    db::Query ADODS_gzry{QStringLiteral(
        "select [编号],[职员姓名],[职员编号],[电话号码],[手机号码],[所在部门],'******' as [操作密码] from [工作人员]")};
    db::Query ADOQ_deleterights{QStringLiteral("delete from [工作人员操作权限] where [工作人员]=:gzry")};

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn5Click() { ExitList(); }
};

extern TgzryForm* gzryForm;
