#include "ui/progress.h"

#include "ui/colors.h"
#include "ui/panel.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace ui {

ProgressForm::ProgressForm(const QString& caption, const QString& text, const QColor& windowColor, QWidget* parent)
    : Form(parent), Panel1(new Panel(text, this)) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(caption);
    setFixedSize(292, 46);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, windowColor);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setColor(colors::moneyGreen());
    Panel1->setTextColor(colors::green());
    QFont font = Panel1->font();
    font.setFamilies({QStringLiteral("华文中宋"), QStringLiteral("Noto Serif CJK SC")});
    font.setPixelSize(20);
    Panel1->setFont(font);
}

TtjgcForm::TtjgcForm(QWidget* parent)
    : ProgressForm(QStringLiteral("统计过程"), QStringLiteral("正在统计，请稍候......"), colors::green(), parent) {}

TysgcForm::TysgcForm(QWidget* parent)
    : ProgressForm(QStringLiteral("压缩数据"), QStringLiteral("正在压缩，请稍候......"), colors::btnFace(), parent) {}

ProgressScope::ProgressScope(ProgressForm& window, const QString& caption, const QString& text)
    : window_(&window), owner_(std::make_unique<OwnedByOpener>(&window)) {
    window.setWindowTitle(caption);
    window.Panel1->setText(text);
    if (QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    window.repaint();
    // Once, so that the window paints; input waits until the work is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

ProgressScope::~ProgressScope() { close(); }

void ProgressScope::close() {
    if (!window_) return;
    window_->closeFromCode();
    window_ = nullptr;
    owner_.reset();
}

void ShowProgress(ProgressForm& window, const QString& caption, const QString& text,
                  const std::function<void()>& work) {
    ProgressScope scope(window, caption, text);
    work();
}

}  // namespace ui
