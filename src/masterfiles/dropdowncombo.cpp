/*
 * Lets a combo box's list be refilled as it opens, without losing the typed text.
 */
#include "masterfiles/dropdowncombo.h"

#include <QSignalBlocker>

DropDownComboBox::DropDownComboBox(QWidget* parent, bool editable) : QComboBox(parent) {
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
}

void DropDownComboBox::showPopup() {
    // Emitted before the base call, so directly connected handlers finish refilling before the
    // list appears.
    emit dropDown();
    QComboBox::showPopup();
}

void SetComboItems(QComboBox* combo, const QStringList& items) {
    const QSignalBlocker block(combo);
    const QString text = combo->currentText();
    combo->clear();
    combo->addItems(items);
    if (combo->isEditable()) combo->setEditText(text);
}
