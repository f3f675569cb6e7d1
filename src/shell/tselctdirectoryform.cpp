/*
 * Shows a folder tree and copies the picked folder into the backup window. The file system model
 * is created at the first showing and kept, so later showings reuse it. Confirming writes straight
 * to the backup form's path field, which must therefore exist by then.
 */
#include "shell/tselctdirectoryform.h"

#include "shell/tbackupform.h"

#include <QDir>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

TselctdirectoryForm* selctdirectoryForm = nullptr;

TselctdirectoryForm::TselctdirectoryForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("硬盘备份路径选择"));
    setFixedBorder(360, 420);
    auto* group = new QGroupBox(QStringLiteral("选择路径"), this);
    group->setGeometry(10, 8, 340, 350);
    ShellTreeView1 = new QTreeView(group);
    ShellTreeView1->setGeometry(10, 22, 320, 316);
    ShellTreeView1->setHeaderHidden(true);
    ShellTreeView1->setRootIsDecorated(false);
    ShellTreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setGeometry(70, 370, 90, 32);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setGeometry(200, 370, 90, 32);
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TselctdirectoryForm::showEvent(QShowEvent* event) {
    // Tested so that a second showing does not build another model.
    if (!ShellModel) {
        ShellModel = new QFileSystemModel(this);
        ShellModel->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
        ShellModel->setRootPath(QDir::rootPath());
        ShellTreeView1->setModel(ShellModel);
        // The model also has size, type and date columns; only the name in column 0 stays visible.
        for (int c = 1; c < ShellModel->columnCount(); ++c) ShellTreeView1->hideColumn(c);
    }
    ui::Form::showEvent(event);
}

void TselctdirectoryForm::BitBtn1Click() {
    // Without a model there is no index to ask for, so an invalid one stands in.
    const QModelIndex chosen = ShellModel ? ShellTreeView1->currentIndex() : QModelIndex();
    // With no folder picked the backup path stays unchanged. The model gives forward slashes; on
    // Windows C:/data is written as C:\data.
    if (chosen.isValid()) backupForm->Edit1->setText(QDir::toNativeSeparators(ShellModel->filePath(chosen)));
    closeFromCode();
}
