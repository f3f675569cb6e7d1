#pragma once
#include <functional>

class QDialog;
class QWidget;

namespace ui {

// The window the operator is working in, which owns whatever it opens: the topmost
// modal window while one runs (every other window is blocked then), else the active
// window; null when neither exists.
QWidget* currentOpener();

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
