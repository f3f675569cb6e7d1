#pragma once
#include <QString>

#include <functional>

class QWidget;

namespace ui {

// The three kinds of message box of the system.
enum class MessageKind {
    Error,         // OK, stop icon: missing or wrong input, refusals, failures
    Notice,        // OK, exclamation icon: success notices, hints
    Confirmation,  // OK and Cancel, question icon: delete, void, save, exit
    CautiousConfirmation,  // the same with Cancel the default: steps that replace or delete much
};

// The product name, the caption of most message boxes.
inline const QString kProductCaption = QStringLiteral("Marbex");

// Every message to the operator goes through here: a modal box owned by the
// window the operator is working in. Returns true for OK (always true for Error and Notice).
bool MessageBoxConvention(const QString& text, const QString& caption, MessageKind kind);

// Shorthands with the usual captions.
inline void ShowError(const QString& text, const QString& caption = kProductCaption) {
    MessageBoxConvention(text, caption, MessageKind::Error);
}
inline void ShowNotice(const QString& text, const QString& caption = kProductCaption) {
    MessageBoxConvention(text, caption, MessageKind::Notice);
}
inline bool Confirm(const QString& text, const QString& caption) {
    return MessageBoxConvention(text, caption, MessageKind::Confirmation);
}
inline bool ConfirmCautiously(const QString& text, const QString& caption = kProductCaption) {
    return MessageBoxConvention(text, caption, MessageKind::CautiousConfirmation);
}

// What the operator is told of a change that is stored although the disk reported an
// error while confirming it (db::setStoredWithDiskErrorNotice): it was saved, and the
// disk wants checking and a backup.
void ShowStoredWithDiskError(const QString& cause);

// Tests replace the boxes: the hook sees each message and returns the answer.
using MessageBoxHook = std::function<bool(const QString& text, const QString& caption, MessageKind kind)>;
void setMessageBoxHook(MessageBoxHook hook);  // an empty hook restores real boxes

}  // namespace ui
