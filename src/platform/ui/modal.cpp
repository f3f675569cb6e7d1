#include "ui/modal.h"

#include <QApplication>
#include <QDialog>

namespace ui {
namespace {
ModalHook& hook() {
    static ModalHook h;
    return h;
}
}  // namespace

void setModalHook(ModalHook h) { hook() = std::move(h); }

OwnedByOpener::OwnedByOpener(QWidget* window) : window_(window) {
    if (window->parentWidget()) return;
    QWidget* opener = currentOpener();
    if (!opener) return;
    // Never owned by itself or by a window it owns (a loop of owners).
    for (QWidget* w = opener; w; w = w->parentWidget())
        if (w == window) return;
    window->setParent(opener, window->windowFlags());
    owned_ = true;
}

OwnedByOpener::~OwnedByOpener() {
    if (!owned_ || !window_) return;
    if (window_->isVisible()) window_->hide();
    window_->setParent(nullptr, window_->windowFlags());
}

QWidget* currentOpener() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

int ShowModal(QDialog* dialog) {
    OwnedByOpener owner(dialog);
    if (hook()) {
        // The window is shown as it would be, so handlers that look at visibility or
        // focus behave as in a real modal run; the hook decides when it ends.
        dialog->setModal(true);
        dialog->show();
        const int result = hook()(dialog);
        if (dialog->isVisible()) dialog->hide();
        return result;
    }
    return dialog->exec();
}

}  // namespace ui
