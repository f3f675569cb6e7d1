#pragma once
#include "ui/form.h"

class QComboBox;
class QPushButton;

// The input method forced on the fixed list of text fields, written to the INI file;
// it takes effect at the next start.
class TsrfForm : public ui::Form {
    Q_OBJECT
public:
    explicit TsrfForm(QWidget* parent = nullptr);

    QComboBox* ComboBox1;  // the installed input methods, nothing chosen
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn2;  // 取消

    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TsrfForm* srfForm;
