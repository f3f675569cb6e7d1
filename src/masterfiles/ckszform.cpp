/*
 * Shows the warehouse list, opens the entry dialog for additions and guards deletions. A delete
 * passes the stock check first and reaches the shared confirmation only if the warehouse is empty.
 */
#include "masterfiles/ckszform.h"

#include "masterfiles/ckszsingleform.h"
#include "masterfiles/goodsledger.h"
#include "ui/messagebox.h"

TckszForm* ckszForm = nullptr;

TckszForm::TckszForm(QWidget* parent) : CrudListDialog(QStringLiteral("仓库设置"), QSize(320, 360), parent) {
    setList(&ADODS_cksz, {{}, {60, 60}});
    BitBtn1 = addButton(QStringLiteral("增加"), [this] { BitBtn1Click(); });
    BitBtn2 = addButton(QStringLiteral("删除"), [this] { BitBtn2Click(); });
    BitBtn3 = addButton(QStringLiteral("退出"), [this] { BitBtn3Click(); });
}

void TckszForm::BitBtn1Click() {
    // The entry dialog is prepared before it is shown; ckszsingleForm must already exist.
    ckszsingleForm->PrepareAdd(QStringLiteral("请输入要增加的仓库编号及名称"));
    ckszsingleForm->ShowModal();
}

void TckszForm::BitBtn2Click() {
    if (!ADODS_cksz.isOpen() || ADODS_cksz.isEmpty()) return;
    const QString name = ADODS_cksz.fieldByName(QStringLiteral("仓库名称")).asString();
    // If the stock check itself fails, the error is shown and nothing is deleted, since it is then
    // unknown whether goods remain.
    try {
        if (WarehouseHoldsStock(name)) {
            ui::ShowError(QStringLiteral("仓库“%1”中尚有货品库存，不能删除！请先将其库存出库或调出。").arg(name));
            return;
        }
    } catch (const db::Error& e) {
        ui::ShowError(e.message());
        return;
    }
    ConfirmDelete(ADODS_cksz);
}
