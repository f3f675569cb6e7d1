#pragma once
#include <QApplication>

namespace app {

// The program's application object. No exception leaves an event handler: Qt cannot
// unwind through its event loop, so an error that escapes a handler is shown here as
// the system's error message and the program goes on with the window as it was.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace app
