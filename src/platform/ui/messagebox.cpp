/*
 * Turns a message and its kind into a modal box and reduces the operator's answer to a bool. The
 * kind picks the icon, the buttons and the default button. A hook, when set, gives the answer
 * before any box is built; setter and box function share it through one static.
 */
#include "ui/messagebox.h"

#include "ui/modal.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace ui {
namespace {
// Built on first use, so a hook can be set even while other statics are still being initialised.
MessageBoxHook& hook() {
    static MessageBoxHook h;
    return h;
}
}  // namespace

void setMessageBoxHook(MessageBoxHook h) { hook() = std::move(h); }

bool MessageBoxConvention(const QString& text, const QString& caption, MessageKind kind) {
    if (hook()) return hook()(text, caption, kind);
    // Owned by the window the operator is in, so it stands above that window.
    QMessageBox box(currentOpener());
    box.setWindowTitle(caption);
    box.setText(text);
    switch (kind) {
        case MessageKind::Error:
            box.setIcon(QMessageBox::Critical);
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MessageKind::Notice:
            box.setIcon(QMessageBox::Warning);
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MessageKind::Confirmation:
            box.setIcon(QMessageBox::Question);
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case MessageKind::CautiousConfirmation:
            box.setIcon(QMessageBox::Question);
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Cancel);
            break;
    }
    const bool asks = kind == MessageKind::Confirmation || kind == MessageKind::CautiousConfirmation;
    // button() returns null for a button the box lacks: Ok is in every kind, Cancel only in the
    // two that ask.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    if (asks) box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
    // Escape or the close box counts as Cancel in a box that asks, giving false; the other kinds
    // give true however they end.
    return box.exec() == QMessageBox::Ok || !asks;
}

void ShowStoredWithDiskError(const QString& cause) {
    ShowNotice(QStringLiteral("数据已经保存，但磁盘报告了错误：%1\n请检查磁盘，并尽快备份数据。").arg(cause));
}

}  // namespace ui
