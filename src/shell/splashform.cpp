/*
 * Builds a frameless 500 by 228 picture window, centred on the primary screen, from a JPEG
 * compiled into the program.
 */
#include "shell/splashform.h"

#include "os/jpeg.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

TsplashForm* splashForm = nullptr;

// The pictures are compiled into the shell library; a static library registers them by hand.
static void registerAssets() { Q_INIT_RESOURCE(assets); }

TsplashForm::TsplashForm(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    // Must precede opening the picture, whose resource path does not exist until then.
    registerAssets();
    setFixedSize(500, 228);
    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 500, 228);
    Image1->setScaledContents(true);
    QFile picture(QStringLiteral(":/assets/splash.jpg"));
    if (picture.open(QIODevice::ReadOnly)) Image1->setPixmap(QPixmap::fromImage(os::decodeJpeg(picture.readAll())));
    // On a 1920 by 1080 screen at the origin: (959,539) minus (249,113) puts the corner at
    // (710,426).
    if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
}
