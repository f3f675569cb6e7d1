#include "app/startup.h"

#include "data/connection.h"
#include "ui/messagebox.h"

#include <QApplication>

namespace app {

int run(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("KelvorMarbex2004"));
    try {
        db::configureMainADOC();
        db::mainADOC().ensureOpen();
    } catch (const db::Error& e) {
        ui::ShowError(e.message());
        return 1;
    }
    db::mainADOC().close();
    return 0;
}

}  // namespace app
