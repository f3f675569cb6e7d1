#pragma once
#include "shell/maintenanceforms.h"

// 数据备份: copies the database as mbx.kvk into the folder in Edit1.
class TbackupForm : public PathChoiceForm {
    Q_OBJECT
public:
    explicit TbackupForm(QWidget* parent = nullptr);

    void BitBtn1Click();  // 备份
    void BitBtn2Click();  // 选择路径
};

extern TbackupForm* backupForm;
