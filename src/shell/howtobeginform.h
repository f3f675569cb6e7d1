#pragma once
#include "ui/form.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// How to begin: the two steps of a first use, with a blinking icon.
class THowToBeginForm : public ui::Form {
    Q_OBJECT
public:
    explicit THowToBeginForm(QWidget* parent = nullptr);

    QLabel* Image1;         // the blinking icon
    QLabel* Label1;         // title
    QPlainTextEdit* Memo1;  // the getting-started text
    QPushButton* Button1;   // 关 闭
    QTimer* Timer1;         // 400 ms, running from the start

    void Timer1Timer();  // the icon shows and hides in turn, also while the window is hidden
    void Button1Click();
};

extern THowToBeginForm* HowToBeginForm;
