#pragma once
#include <QPointer>
#include <QWidget>

#include <functional>

class QDialog;

namespace ui {

// The window the operator is working in, which owns whatever it opens: the topmost
// modal window while one runs (every other window is blocked then), else the active
// window; null when neither exists.
QWidget* currentOpener();

// Gives a parentless window its opener (currentOpener) as owner for as long as it
// lives, then takes the owner back and hides the window. The windows are kept for the
// program's life and opened from different places, so the next opening picks its own
// owner, and no window ends up owned (and deleted) by another.
class OwnedByOpener {
public:
    explicit OwnedByOpener(QWidget* window);
    ~OwnedByOpener();
    OwnedByOpener(const OwnedByOpener&) = delete;
    OwnedByOpener& operator=(const OwnedByOpener&) = delete;

private:
    QPointer<QWidget> window_;
    bool owned_ = false;
};

// Every modal show of the program goes through here. Returns the dialog's result.
// A window without a parent is owned by the window that opens it (currentOpener)
// while it is shown, so it stacks above its opener and the windows it opens in turn
// (a preview, a message box) take input; it is released again when it closes.
int ShowModal(QDialog* dialog);

// Tests replace the modal loop: the hook is called with the dialog instead of
// running its loop, and its return value is the result. It may drive the dialog
// (set fields, click buttons) and close it.
using ModalHook = std::function<int(QDialog* dialog)>;
void setModalHook(ModalHook hook);  // an empty hook restores real modal loops

}  // namespace ui
