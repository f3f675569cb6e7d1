#include "app/startup.h"

#include "app/application.h"
#include "app/registry.h"
#include "app/translations.h"
#include "os/programfolder.h"
#include "data/connection.h"
#include "shell/inputmethod.h"
#include "shell/loginform.h"
#include "shell/splashform.h"
#include "ui/fonts.h"
#include "ui/messagebox.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>

namespace app {

namespace {

// The program folder while no application object exists yet: the folder of the
// running executable, unless the environment names one.
QString folderBeforeStart(const char* argv0) {
    const QString configured = qEnvironmentVariable("MBX_PROGRAM_DIR");
    if (!configured.isEmpty()) return QDir::cleanPath(configured);
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.exists()) return self.canonicalPath();
    return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

}  // namespace

int run(int argc, char** argv) {
    // Qt takes its input method from the environment when the application object is
    // made, so the operator's choice is read and put there first.
    os::setProgramFolder(folderBeforeStart(argc > 0 ? argv[0] : ""));
    ChooseInputMethodModule(ReadInputMethodName());
    os::setProgramFolder({});

    Application application(argc, argv);
    application.setApplicationName(QStringLiteral("KelvorMarbex2004"));
    application.setQuitOnLastWindowClosed(false);  // the login window's close ends the program
    ui::applyApplicationFonts(application);
    installQtTranslations(application);
    db::setStoredWithDiskErrorNotice(ui::ShowStoredWithDiskError);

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
