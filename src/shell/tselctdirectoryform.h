#pragma once
#include "ui/form.h"

class QFileSystemModel;
class QPushButton;
class QTreeView;

// 硬盘备份路径选择: a tree of the folders of the file system; 确定 puts the chosen
// folder into the backup window's path.
class TselctdirectoryForm : public ui::Form {
    Q_OBJECT
public:
    explicit TselctdirectoryForm(QWidget* parent = nullptr);

    QTreeView* ShellTreeView1;
    // Filled when the window is first shown, so that start-up reads no folder.
    QFileSystemModel* ShellModel = nullptr;
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn2;  // 取消

    void BitBtn1Click();
    void BitBtn2Click() { closeFromCode(); }

protected:
    void showEvent(QShowEvent* event) override;
};

extern TselctdirectoryForm* selctdirectoryForm;
