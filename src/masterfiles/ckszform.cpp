#include "masterfiles/ckszform.h"

#include "masterfiles/ckszsingleform.h"

TckszForm* ckszForm = nullptr;

TckszForm::TckszForm(QWidget* parent) : CrudListDialog(QStringLiteral("仓库设置"), QSize(320, 360), parent) {
    setList(&ADODS_cksz, {{}, {60, 60}});
    BitBtn1 = addButton(QStringLiteral("增加"), [this] { BitBtn1Click(); });
    BitBtn2 = addButton(QStringLiteral("删除"), [this] { BitBtn2Click(); });
    BitBtn3 = addButton(QStringLiteral("退出"), [this] { BitBtn3Click(); });
}

void TckszForm::BitBtn1Click() {
    ckszsingleForm->PrepareAdd(QStringLiteral("请输入要增加的仓库编号及名称"));
    ckszsingleForm->ShowModal();
}
