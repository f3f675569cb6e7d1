#pragma once
#include <QString>

class QComboBox;

namespace ui {

// Sets a combo box's text by code without running its change handlers: an editable
// combo's handlers run only when the operator types in it or chooses from its list.
// A combo that is not editable chooses the item with that text (none when absent).
void setComboText(QComboBox* combo, const QString& text);

}  // namespace ui
