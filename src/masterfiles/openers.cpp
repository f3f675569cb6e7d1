/*
 * Binds main-window handler names to the master-file lists. Each handler gives OpenModule a right,
 * a window and the step that fills it. The three money handlers share one window and differ only
 * in the list kind.
 */
#include "masterfiles/openers.h"

#include "masterfiles/ckszform.h"
#include "masterfiles/fylxfirstform.h"
#include "masterfiles/gzryform.h"
#include "masterfiles/wldwform.h"
#include "shell/mainform.h"
#include "shell/modules.h"

namespace {
// Each list opens under its right with its data set opened and its grid laid out.
void openList(const QString& right, CrudListDialog* list) {
    OpenModule(right, list, [list] { list->OpenList(); });
}

// The right is looked up by kind, so one window can be guarded by a separate right for each of its
// lists.
void openMoneyItems(int listKind) {
    OpenModule(moneyItemKind(listKind).right, fylxFirstForm, [listKind] { fylxFirstForm->OpenKind(listKind); });
}
}  // namespace

// The form pointers are read when a handler runs, so registration may come before the forms are
// created.
void RegisterMasterFileOpeners() {
    TmainForm::RegisterOpener(QStringLiteral("BitBtn1Click"), [] { openList(QStringLiteral("往来单位设置"), wldwForm); });
    TmainForm::RegisterOpener(QStringLiteral("BitBtn3Click"), [] { openList(QStringLiteral("仓库设置"), ckszForm); });
    TmainForm::RegisterOpener(QStringLiteral("BitBtn4Click"), [] { openList(QStringLiteral("工作人员设置"), gzryForm); });
    TmainForm::RegisterOpener(QStringLiteral("BitBtn5Click"), [] { openMoneyItems(1); });
    TmainForm::RegisterOpener(QStringLiteral("BitBtn6Click"), [] { openMoneyItems(2); });
    TmainForm::RegisterOpener(QStringLiteral("BitBtn7Click"), [] { openMoneyItems(3); });
}
