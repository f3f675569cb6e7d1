#pragma once
#include <QWidget>

class QLabel;

// The picture shown from program start until the first successful login.
class TsplashForm : public QWidget {
    Q_OBJECT
public:
    explicit TsplashForm(QWidget* parent = nullptr);
    QLabel* Image1;
};

extern TsplashForm* splashForm;
