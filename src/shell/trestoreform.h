#pragma once
#include "shell/maintenanceforms.h"

// 数据恢复: puts the file named in Edit1 in place of the database.
class TrestoreForm : public PathChoiceForm {
    Q_OBJECT
public:
    explicit TrestoreForm(QWidget* parent = nullptr);

    // The file chooser's filter (OpenDialog1).
    const QString OpenDialog1Filter = QStringLiteral("*.kvk|*.kvk");

    void BitBtn1Click();  // 恢复
    void BitBtn2Click();  // 选择文件
};

extern TrestoreForm* restoreForm;
