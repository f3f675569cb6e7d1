#include "ui/progress.h"

#include "ui/colors.h"
#include "ui/panel.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace ui {

ProgressForm::ProgressForm(const QString& caption, const QString& text, const QColor& windowColor, QWidget* parent)
    : Form(parent), Panel1(new Panel(text, this)) {
    // A tool tip's window takes neither the focus nor the activation, on any platform,
    // and no modal window blocks it: showing it leaves the working window and its
    // focused field as they are. The window system stacks it over the other windows.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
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
    // Shown with the same text at every wait: its text is laid out and drawn once.
    Panel1->setKeepsPicture(true);
}

TtjgcForm::TtjgcForm(QWidget* parent)
    : ProgressForm(QStringLiteral("统计过程"), QStringLiteral("正在统计，请稍候......"), colors::green(), parent) {}

TysgcForm::TysgcForm(QWidget* parent)
    : ProgressForm(QStringLiteral("压缩数据"), QStringLiteral("正在压缩，请稍候......"), colors::btnFace(), parent) {}

ProgressScope::ProgressScope(ProgressForm& window, const QString& caption, const QString& text)
    : window_(&window) {
    window.setWindowTitle(caption);
    window.Panel1->setText(text);
    if (QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    // Owned by the window that is working, as its transient window. The native window is
    // made once and kept: a parent widget given at every show would make it anew each
    // time, and resolve its font and lay it out again.
    window.winId();
    QWidget* opener = currentOpener();
    if (opener && opener != &window) window.windowHandle()->setTransientParent(opener->windowHandle());
    window.show();
    window.repaint();
    // Once, so that the window paints; input waits until the work is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

ProgressScope::~ProgressScope() { close(); }

void ProgressScope::close() {
    if (!window_) return;
    // Closing only hides it: a close would also send it a close event, look for the
    // application's last window and give up its native window, to be made anew next time.
    window_->hide();
    if (QWindow* handle = window_->windowHandle()) handle->setTransientParent(nullptr);
    window_ = nullptr;
}

void ShowProgress(ProgressForm& window, const QString& caption, const QString& text,
                  const std::function<void()>& work) {
    ProgressScope scope(window, caption, text);
    work();
}

}  // namespace ui
