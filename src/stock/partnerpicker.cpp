/*
 * Keeps a partner's code and name edits in step and offers a list of names to choose from. Each
 * text change in one edit runs a query for the other, and a choice from the list takes the same
 * path by setting the name. Since setting text fires the change handlers at once, a flag stops the
 * name from looking up a code while it is itself being filled from one.
 */
#include "stock/partnerpicker.h"

#include "ui/messagebox.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolButton>

PartnerPicker::PartnerPicker(QLineEdit* code, QLineEdit* name, QToolButton* button, QListWidget* list, bool trimCode,
                             QObject* parent)
    : QObject(parent), code_(code), name_(name), list_(list), trimCode_(trimCode) {
    list_->hide();
    connect(button, &QToolButton::clicked, this, [this] { ButtonClick(); });
    connect(list_, &QListWidget::itemClicked, this, [this] { ListClick(); });
    connect(code_, &QLineEdit::textChanged, this, [this] { CodeChange(); });
    connect(name_, &QLineEdit::textChanged, this, [this] { NameChange(); });
    // Entering any other field hides the list.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // A null widget means no widget has the focus, as when the user switches to another
        // program; the list then stays open.
        if (now && now != list_ && now != keepOn_) HideList();
    });
}

void PartnerPicker::HideList() { list_->hide(); }

void PartnerPicker::ButtonClick() {
    if (list_->isVisible()) {
        list_->hide();
        return;
    }
    // Refilled on each opening, so partners added since the last time appear.
    list_->clear();
    ADODS_wldw.open();
    for (ADODS_wldw.first(); !ADODS_wldw.eof(); ADODS_wldw.next()) list_->addItem(ADODS_wldw.field(0).asString());
    ADODS_wldw.close();
    if (list_->count() == 0) {
        ui::ShowNotice(emptyMessage_);
        return;
    }
    list_->show();
    list_->raise();
}

void PartnerPicker::ListClick() {
    QListWidgetItem* item = list_->currentItem();
    if (!item) return;
    name_->setText(item->text());  // its change handler looks the code up
    list_->hide();
}

void PartnerPicker::CodeChange() {
    const QString code = trimCode_ ? code_->text().trimmed() : code_->text();
    // Blank input leaves the name alone; without trimming, a padded code is still looked up with
    // its spaces.
    if (code_->text().trimmed().isEmpty()) return;
    ADOQ_finddwmc.close();
    ADOQ_finddwmc.setParam(QStringLiteral("dwbh"), code);
    ADOQ_finddwmc.open();
    if (ADOQ_finddwmc.isEmpty()) return;
    const QString found = ADOQ_finddwmc.field(0).asString();
    if (name_->text() == found) return;
    // The name follows the typed code; its own look-up must not put back the code of
    // another partner of the same name.
    const bool wasFilling = fillingFromCode_;
    // Suppose codes 01 and 02 both belong to the name A. Typing 02 sets A, and NameChange returns
    // at the flag; otherwise its query could answer 01 and overwrite the typed code.
    fillingFromCode_ = true;
    name_->setText(found);
    fillingFromCode_ = wasFilling;
}

void PartnerPicker::NameChange() {
    if (fillingFromCode_) return;
    const QString name = name_->text().trimmed();
    if (name.isEmpty()) return;
    ADOQ_finddwbh.close();
    ADOQ_finddwbh.setParam(QStringLiteral("dwmc"), name);
    ADOQ_finddwbh.open();
    if (ADOQ_finddwbh.isEmpty()) return;
    const QString found = ADOQ_finddwbh.field(0).asString();
    // Setting the code calls CodeChange, which stops once the name it finds equals the one shown,
    // so the two handlers do not chase each other.
    if (code_->text() != found) code_->setText(found);
}
