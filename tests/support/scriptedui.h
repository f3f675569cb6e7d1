#pragma once
#include "ui/messagebox.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

namespace testing_support {

struct ShownMessage {
    QString text;
    QString caption;
    ui::MessageKind kind;
};

// Replaces the message boxes while alive: records every message and answers
// confirmations from a script (OK when the script is used up).
class ScriptedMessages {
public:
    ScriptedMessages();
    ~ScriptedMessages();
    void answer(bool ok) { answers_.append(ok); }
    const QList<ShownMessage>& shown() const { return shown_; }
    bool empty() const { return shown_.isEmpty(); }
    const ShownMessage& last() const { return shown_.last(); }
    QStringList texts() const;
    void clear() { shown_.clear(); }

private:
    QList<ShownMessage> shown_;
    QList<bool> answers_;
};

// Replaces the modal loops while alive: each modally shown dialog is passed to the
// callback (which may drive it), and the show returns the callback's result. With no
// callback the dialog is recorded and closed with Rejected.
class ModalHook {
public:
    using Callback = std::function<int(QDialog*)>;
    explicit ModalHook(Callback callback = {});
    ~ModalHook();
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    const QList<QDialog*>& shown() const { return shown_; }

private:
    Callback callback_;
    QList<QDialog*> shown_;
};

}  // namespace testing_support
