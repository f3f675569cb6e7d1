#include "ui/modal.h"

#include <QDialog>

namespace ui {
namespace {
ModalHook& hook() {
    static ModalHook h;
    return h;
}
}  // namespace

void setModalHook(ModalHook h) { hook() = std::move(h); }

int ShowModal(QDialog* dialog) {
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
