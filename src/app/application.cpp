#include "app/application.h"

#include "data/error.h"
#include "ui/messagebox.h"

#include <exception>

namespace app {
namespace {

// An error raised while its own message is being shown (a repaint under the box, say)
// is not shown again: the box already tells it.
bool showingError = false;

void tell(const QString& text) {
    if (showingError) return;
    showingError = true;
    ui::ShowError(text);
    showingError = false;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const db::Error& e) {
        tell(e.message());
    } catch (const std::exception& e) {
        tell(QStringLiteral("程序内部错误：%1").arg(QString::fromLocal8Bit(e.what())));
    }
    return false;
}

}  // namespace app
