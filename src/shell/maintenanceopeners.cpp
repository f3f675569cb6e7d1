/*
 * Ties the main window's maintenance buttons to their windows. Each handler name is registered
 * with a callable that checks the right first, then prepares and shows the window. The rights
 * editor has its own opener because it must be able to stop after the check.
 */
#include "shell/maintenanceopeners.h"

#include "shell/dbmaintenance.h"
#include "shell/mainform.h"
#include "shell/modules.h"
#include "shell/tbackupform.h"
#include "shell/tczszform.h"
#include "shell/trestoreform.h"
#include "shell/tsjqlform.h"
#include "shell/tsjysform.h"
#include "ui/messagebox.h"

#include <QLineEdit>

namespace {
void openRightsEditor() {
    if (!CheckPermission(QStringLiteral("权限设置"))) return;
    if (!czszForm->OpenOperators()) {
        ui::ShowNotice(QStringLiteral("除[超级用户]外无其它操作人员,不用进行权限设置."));
        return;
    }
    // The first operator's rights are loaded before showing, so both grids open filled.
    czszForm->ADODS_gzry.first();
    czszForm->OpenRights(czszForm->ADODS_gzry.fieldByName(QStringLiteral("操作人员")).asString());
    czszForm->ShowModal();
}

// The backup and the restore start from the default backup folder every time.
void openWithBackupFolder(const QString& right, PathChoiceForm* window) {
    // Runs only after the right is granted, so a refusal leaves the path untouched.
    OpenModule(right, window, [window] { window->Edit1->setText(maintenance::defaultBackupFolder()); });
}
}  // namespace

void RegisterMaintenanceOpeners() {
    TmainForm::RegisterOpener(QStringLiteral("BitBtn13Click"), openRightsEditor);
    // The window pointer is read at the click, not at registration.
    TmainForm::RegisterOpener(QStringLiteral("BitBtn14Click"),
                              [] { openWithBackupFolder(QStringLiteral("数据备份"), backupForm); });
    TmainForm::RegisterOpener(QStringLiteral("BitBtn15Click"),
                              [] { openWithBackupFolder(QStringLiteral("数据恢复"), restoreForm); });
    TmainForm::RegisterOpener(QStringLiteral("BitBtn16Click"), [] { OpenModule(QStringLiteral("数据压缩"), sjysForm); });
    TmainForm::RegisterOpener(QStringLiteral("BitBtn17Click"), [] { OpenModule(QStringLiteral("数据清理"), sjqlForm); });
}
