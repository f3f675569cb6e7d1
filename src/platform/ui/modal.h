#pragma once
#include <functional>

class QDialog;
class QWidget;

namespace ui {

// Every modal show of the program goes through here. Returns the dialog's result.
int ShowModal(QDialog* dialog);

// Tests replace the modal loop: the hook is called with the dialog instead of
// running its loop, and its return value is the result. It may drive the dialog
// (set fields, click buttons) and close it.
using ModalHook = std::function<int(QDialog* dialog)>;
void setModalHook(ModalHook hook);  // an empty hook restores real modal loops

}  // namespace ui
