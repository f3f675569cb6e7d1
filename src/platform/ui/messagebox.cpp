#include "ui/messagebox.h"

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>

namespace ui {
namespace {
MessageBoxHook& hook() {
    static MessageBoxHook h;
    return h;
}
}  // namespace

void setMessageBoxHook(MessageBoxHook h) { hook() = std::move(h); }

bool MessageBoxConvention(const QString& text, const QString& caption, MessageKind kind) {
    if (hook()) return hook()(text, caption, kind);
    QMessageBox box(QApplication::activeWindow());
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
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    if (asks) box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
    return box.exec() == QMessageBox::Ok || !asks;
}

}  // namespace ui
