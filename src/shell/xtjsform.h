#pragma once
#include "ui/form.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The product introduction.
class TxtjsForm : public ui::Form {
    Q_OBJECT
public:
    explicit TxtjsForm(QWidget* parent = nullptr);

    QLabel* Label1;         // the red title
    QPlainTextEdit* Memo1;  // the description
    QPushButton* BitBtn1;   // 关闭

    void BitBtn1Click();
};

extern TxtjsForm* xtjsForm;
