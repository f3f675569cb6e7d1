#pragma once
#include "shell/maintenanceforms.h"

// 数据压缩: compacts the database file.
class TsjysForm : public MemoActionForm {
    Q_OBJECT
public:
    explicit TsjysForm(QWidget* parent = nullptr);

    void BitBtn1Click();  // 开始压缩
};

extern TsjysForm* sjysForm;
