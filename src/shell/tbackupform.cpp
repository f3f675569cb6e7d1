/*
 * Supplies the texts and the backup action to the shared path window, whose Act does the checking,
 * the messages and the closing.
 */
#include "shell/tbackupform.h"

#include "shell/dbmaintenance.h"
#include "shell/tselctdirectoryform.h"

#include <QPushButton>

TbackupForm* backupForm = nullptr;

TbackupForm::TbackupForm(QWidget* parent)
    : PathChoiceForm({QStringLiteral("数据备份"), QStringLiteral("数据备份"), QStringLiteral("备份路径"),
                      QStringLiteral("备份"), QStringLiteral("选择路径")},
                     parent) {
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TbackupForm::BitBtn1Click() {
    // An empty folder would put the copy at the root of the file system.
    Act(QStringLiteral("备份路径不能为空！"), maintenance::BackupDatabase, QStringLiteral("备份失败：%1"),
        QStringLiteral("恭喜，您已经备份数据成功！"));
}

// The chooser writes the picked folder into this window's Edit1 itself, so nothing is read back
// here.
void TbackupForm::BitBtn2Click() { selctdirectoryForm->ShowModal(); }
