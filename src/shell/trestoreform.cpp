/*
 * Replaces the database with a chosen file through the shared path window. The path comes from
 * typing or from the file chooser; Act refuses an empty one, asks the question given here and then
 * runs the restore.
 */
#include "shell/trestoreform.h"

#include "shell/dbmaintenance.h"
#include "ui/filedialogs.h"
#include "ui/messagebox.h"

#include <QLineEdit>
#include <QPushButton>

TrestoreForm* restoreForm = nullptr;

TrestoreForm::TrestoreForm(QWidget* parent)
    : PathChoiceForm({QStringLiteral("数据恢复"), QStringLiteral("数据恢复"), QStringLiteral("恢复文件"),
                      QStringLiteral("恢复"), QStringLiteral("选择文件")},
                     parent) {
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TrestoreForm::BitBtn1Click() {
    // Asked first: the restore replaces all the work since the chosen file was made. The
    // database it replaces is kept, dated, in the backup folder.
    Act(QStringLiteral("恢复文件名称不能为空！"), maintenance::RestoreDatabase,
        QStringLiteral("恢复失败，原数据库未作改动：%1"), QStringLiteral("恭喜，您已经恢复数据成功！"),
        [](const QString& file) {
            // Both values go into one arg call, so a file name that itself contains %2 is shown as
            // it is instead of being filled with the folder.
            return ui::ConfirmCautiously(
                QStringLiteral("恢复将以文件%1替换现有的数据库，此文件之后输入的数据都将不复存在。\n"
                               "现有的数据库将另存到%2。\n确定要恢复吗？")
                    .arg(file, maintenance::defaultBackupFolder()));
        });
}

void TrestoreForm::BitBtn2Click() {
    const QString file = ui::ChooseOpenFile(this, windowTitle(), maintenance::defaultBackupFolder(), OpenDialog1Filter);
    // Cancelling the chooser yields an empty name, and the path already entered stays.
    if (!file.isEmpty()) Edit1->setText(file);
}
