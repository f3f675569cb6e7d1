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
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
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

// With MBX_STARTUP_PROFILE set, start-up writes how long each of its steps took to
// standard output and the program ends once the login window has been painted: the
// start-up benchmark times the real program this way.
class StartupProfile : public QObject {
public:
    StartupProfile() : enabled_(qEnvironmentVariableIsSet("MBX_STARTUP_PROFILE")) { clock_.start(); }
    bool enabled() const { return enabled_; }
    // The time since the last mark is the named step's.
    void mark(const char* step) {
        if (!enabled_) return;
        const qint64 now = clock_.nsecsElapsed();
        steps_ += QStringLiteral(" %1_ms=%2").arg(QLatin1String(step)).arg(double(now - last_) / 1e6, 0, 'f', 3);
        last_ = now;
    }
    // A figure that is no step of its own (it overlaps the steps).
    void note(const char* name, double milliseconds) {
        if (enabled_) steps_ += QStringLiteral(" %1_ms=%2").arg(QLatin1String(name)).arg(milliseconds, 0, 'f', 3);
    }
    void endAfterFirstPaint(QWidget* window) {
        if (enabled_) window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Runs once the paint event has been handled and the window flushed.
            QTimer::singleShot(0, this, [this] {
                mark("paint");
                std::printf("startup%s\n", steps_.toUtf8().constData());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool enabled_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    QString steps_;
};

}  // namespace

int run(int argc, char** argv) {
    // Qt takes its input method from the environment when the application object is
    // made, so the operator's choice is read and put there first.
    StartupProfile profile;
    os::setProgramFolder(folderBeforeStart(argc > 0 ? argv[0] : ""));
    ChooseInputMethodModule(ReadInputMethodName());
    os::setProgramFolder({});

    Application application(argc, argv);
    application.setApplicationName(QStringLiteral("KelvorMarbex2004"));
    application.setQuitOnLastWindowClosed(false);  // the login window's close ends the program
    ui::applyApplicationFonts(application);
    installQtTranslations(application);
    db::setStoredWithDiskErrorNotice(ui::ShowStoredWithDiskError);
    profile.mark("application");

    splashForm = new TsplashForm();
    splashForm->show();
    splashForm->repaint();
    QApplication::processEvents();
    profile.mark("splash");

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
    profile.mark("windows");
    profile.note("open", windows->openMilliseconds());
    profile.note("open_wait", windows->openWaitMilliseconds());

    profile.endAfterFirstPaint(LoginForm);
    LoginForm->show();
    const int result = application.exec();
    windows.reset();
    delete splashForm;
    splashForm = nullptr;
    db::mainADOC().close();
    return result;
}

}  // namespace app
