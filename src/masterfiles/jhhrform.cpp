/*
 * Shows the borrower list, with adding handed to AddJhhrForm and deleting to the base class.
 */
#include "masterfiles/jhhrform.h"

#include "masterfiles/addjhhrform.h"

TjhhrForm* jhhrForm = nullptr;

TjhhrForm::TjhhrForm(QWidget* parent) : CrudListDialog(QStringLiteral("借/还货人设置"), QSize(260, 340), parent) {
    setList(&ADODS_jhhr, {{}, {90}});
    BitBtn1 = addButton(QStringLiteral("增加"), [this] { BitBtn1Click(); });
    BitBtn2 = addButton(QStringLiteral("删除"), [this] { BitBtn2Click(); });
    BitBtn3 = addButton(QStringLiteral("退出"), [this] { BitBtn3Click(); });
}

void TjhhrForm::Open() {
    // Comes first because the modal call returns only once the window is closed.
    OpenList();
    ShowModal();
}

void TjhhrForm::BitBtn1Click() {
    AddJhhrForm->PrepareAdd(QStringLiteral("借／还货人录入"));
    AddJhhrForm->ShowModal();
}
