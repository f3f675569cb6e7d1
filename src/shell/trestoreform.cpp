#include "shell/trestoreform.h"

#include "shell/dbmaintenance.h"
#include "ui/filedialogs.h"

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
    Act(QStringLiteral("恢复文件名称不能为空！"), maintenance::RestoreDatabase,
        QStringLiteral("恢复失败，原数据库未作改动：%1"), QStringLiteral("恭喜，您已经恢复数据成功！"));
}

void TrestoreForm::BitBtn2Click() {
    const QString file = ui::ChooseOpenFile(this, windowTitle(), maintenance::defaultBackupFolder(), OpenDialog1Filter);
    if (!file.isEmpty()) Edit1->setText(file);
}
