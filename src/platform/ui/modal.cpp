#include "ui/modal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace ui {
namespace {
ModalHook& hook() {
    static ModalHook h;
    return h;
}

// Gives a parentless dialog its opener as owner for as long as it is shown. The
// windows are kept for the program's life and opened from different places, so the
// owner is taken back afterwards: the next opening picks its own, and no window ends
// up owned (and deleted) by another.
class OwnedWhileShown {
public:
    explicit OwnedWhileShown(QDialog* dialog) : dialog_(dialog) {
        if (dialog->parentWidget()) return;
        QWidget* opener = currentOpener();
        // Never owned by itself or by a window it owns (a loop of owners).
        if (!opener) return;
        for (QWidget* w = opener; w; w = w->parentWidget())
            if (w == dialog) return;
        dialog->setParent(opener, dialog->windowFlags());
        owned_ = true;
    }
    ~OwnedWhileShown() {
        if (!owned_ || !dialog_) return;
        if (dialog_->isVisible()) dialog_->hide();
        dialog_->setParent(nullptr, dialog_->windowFlags());
    }
    OwnedWhileShown(const OwnedWhileShown&) = delete;
    OwnedWhileShown& operator=(const OwnedWhileShown&) = delete;

private:
    QPointer<QDialog> dialog_;
    bool owned_ = false;
};
}  // namespace

void setModalHook(ModalHook h) { hook() = std::move(h); }

QWidget* currentOpener() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

int ShowModal(QDialog* dialog) {
    OwnedWhileShown owner(dialog);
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
