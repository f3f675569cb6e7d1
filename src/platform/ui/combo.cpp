/*
 * Changes a combo box's text under a signal blocker, which restores the earlier state on return.
 */
#include "ui/combo.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace ui {

void setComboText(QComboBox* combo, const QString& text) {
    const QSignalBlocker block(combo);
    if (combo->isEditable())
        combo->setEditText(text);
    else
        combo->setCurrentIndex(combo->findText(text));
}

}  // namespace ui
