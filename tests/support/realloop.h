#pragma once
// Driving real modal loops (no hook): steps run from inside the loop, and clicks and
// keys travel the window system's way, so a window blocked by a modal one ignores
// them as it does for the operator.
#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace testing_support {

// Runs steps from inside the next modal loop, with the modal window; whatever the
// steps leave open of that loop is closed after them (Rejected), and every modal
// window is closed after timeoutMs, so a test never hangs. True when the steps ran.
bool runInsideModalLoop(const std::function<void(QDialog* modal)>& steps, const std::function<void()>& startLoop,
                        int timeoutMs = 15000);

// A left click in the middle of a control, delivered to its window as the window
// system delivers it (a window blocked by a modal window drops it).
void clickThroughWindow(QWidget* control);
// Keys typed into the focused control of a window, delivered the same way.
void typeThroughWindow(QWidget* window, const QString& text);

}  // namespace testing_support
