#include "support/scriptedui.h"

#include "ui/modal.h"

namespace testing_support {

ScriptedMessages::ScriptedMessages() {
    ui::setMessageBoxHook([this](const QString& text, const QString& caption, ui::MessageKind kind) {
        shown_.append({text, caption, kind});
        if (kind != ui::MessageKind::Confirmation && kind != ui::MessageKind::CautiousConfirmation) return true;
        return answers_.isEmpty() ? true : answers_.takeFirst();
    });
}

ScriptedMessages::~ScriptedMessages() { ui::setMessageBoxHook({}); }

QStringList ScriptedMessages::texts() const {
    QStringList list;
    for (const auto& m : shown_) list << m.text;
    return list;
}

ModalHook::ModalHook(Callback callback) : callback_(std::move(callback)) {
    ui::setModalHook([this](QDialog* dialog) {
        shown_.append(dialog);
        return callback_ ? callback_(dialog) : int(QDialog::Rejected);
    });
}

ModalHook::~ModalHook() { ui::setModalHook({}); }

}  // namespace testing_support
