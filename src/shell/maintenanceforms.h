#pragma once
#include "ui/form.h"

#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The look the maintenance windows share.

// A heading, one labelled path field and three buttons (act, choose, cancel): the
// backup and the restore windows. 取消 closes without doing anything.
class PathChoiceForm : public ui::Form {
    Q_OBJECT
public:
    QLabel* Label1;     // the heading
    QLineEdit* Edit1;   // the path
    QPushButton* BitBtn1;  // act
    QPushButton* BitBtn2;  // choose
    QPushButton* BitBtn3;  // 取消

    void BitBtn3Click() { closeFromCode(); }

protected:
    struct Texts {
        QString caption, heading, label, act, choose;
    };
    PathChoiceForm(const Texts& texts, QWidget* parent);
    // The act button: an empty path is refused; when a question is given and answered
    // Cancel nothing happens; a failed action is told (failure takes the reason as %1)
    // and the window stays; success is told and the window closes, as it does after an
    // action done while the disk reported an error, which is told as it is.
    void Act(const QString& emptyMessage, const std::function<void(const QString& path)>& action,
             const QString& failure, const QString& success,
             const std::function<bool(const QString& path)>& ask = {});
};

// A read-only memo that tells what the function does and one button that starts it at
// once: the compaction and the cleanup windows.
class MemoActionForm : public ui::Form {
    Q_OBJECT
public:
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;

protected:
    MemoActionForm(const QString& caption, const QStringList& memoLines, const QString& action, QWidget* parent);
};
