#include "app/startup.h"

#include "app/registry.h"
#include "app/translations.h"
#include "data/connection.h"
#include "shell/inputmethod.h"
#include "shell/loginform.h"
#include "shell/splashform.h"
#include "ui/fonts.h"
#include "ui/messagebox.h"

#include <QApplication>

#include <memory>

namespace app {

int run(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("KelvorMarbex2004"));
    application.setQuitOnLastWindowClosed(false);  // the login window's close ends the program
    ui::applyApplicationFonts(application);
    installQtTranslations(application);

    splashForm = new TsplashForm();
    splashForm->show();
    splashForm->repaint();
    QApplication::processEvents();

    std::unique_ptr<WindowRegistry> windows;
    try {
        windows = std::make_unique<WindowRegistry>();
    } catch (const db::Error& e) {
        delete splashForm;
        splashForm = nullptr;
        ui::ShowError(e.message());
        return 1;
    }
    GInputMethodName = ReadInputMethodName();
    ApplyInputMethod(GInputMethodName);

    LoginForm->show();
    const int result = application.exec();
    windows.reset();
    delete splashForm;
    splashForm = nullptr;
    db::mainADOC().close();
    return result;
}

}  // namespace app
