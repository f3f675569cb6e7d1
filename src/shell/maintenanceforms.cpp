/*
 * Builds two small maintenance windows: one asks for a path and runs a supplied action on it, the
 * other shows read-only text above one button. The constructors lay out the controls and connect
 * only the cancel button, while Act holds the common sequence of check, question, action and
 * report.
 */
#include "shell/maintenanceforms.h"

#include "data/error.h"
#include "shell/dbmaintenance.h"
#include "ui/messagebox.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

PathChoiceForm::PathChoiceForm(const Texts& texts, QWidget* parent) : ui::Form(parent) {
    setWindowTitle(texts.caption);
    setFixedBorder(460, 190);
    Label1 = new QLabel(texts.heading, this);
    Label1->setGeometry(10, 12, 440, 36);
    Label1->setAlignment(Qt::AlignCenter);
    QFont heading = Label1->font();
    heading.setPixelSize(22);
    heading.setBold(true);
    Label1->setFont(heading);
    auto* label = new QLabel(texts.label, this);
    label->setGeometry(20, 70, 70, 24);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(90, 70, 350, 24);
    BitBtn1 = new QPushButton(texts.act, this);
    BitBtn2 = new QPushButton(texts.choose, this);
    BitBtn3 = new QPushButton(QStringLiteral("取消"), this);
    int left = 60;
    // Three 100-pixel buttons at a step of 120 start at 60, 180 and 300, leaving 60 pixels on each
    // side of the 460-pixel window.
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) {
        b->setGeometry(left, 130, 100, 32);
        b->setAutoDefault(false);
        left += 120;
    }
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
}

void PathChoiceForm::Act(const QString& emptyMessage, const std::function<void(const QString&)>& action,
                         const QString& failure, const QString& success,
                         const std::function<bool(const QString&)>& ask) {
    // Trimming serves this test only, so a path of nothing but spaces counts as empty.
    if (Edit1->text().trimmed().isEmpty()) {
        ui::ShowError(emptyMessage);
        Edit1->setFocus();
        return;
    }
    // The question is optional; a no leaves the window open with the path intact.
    if (ask && !ask(Edit1->text())) return;
    try {
        action(Edit1->text());  // the path as typed
    } catch (const maintenance::DoneWithDiskError& e) {
        ui::ShowError(e.message());  // done: the window has nothing left to do
        closeFromCode();
        return;
    } catch (const db::Error& e) {
        // The failure text needs a %1 for the error message. The window stays open so that the
        // operator can try again.
        ui::ShowError(failure.arg(e.message()));
        return;
    }
    ui::ShowNotice(success);
    closeFromCode();
}

MemoActionForm::MemoActionForm(const QString& caption, const QStringList& memoLines, const QString& action,
                               QWidget* parent)
    : ui::Form(parent) {
    setWindowTitle(caption);
    setFixedBorder(360, 240);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(10, 10, 340, 170);
    Memo1->setReadOnly(true);
    Memo1->setPlainText(memoLines.join(QLatin1Char('\n')));
    BitBtn1 = new QPushButton(action, this);
    BitBtn1->setGeometry(130, 194, 100, 32);
    BitBtn1->setAutoDefault(false);
}
