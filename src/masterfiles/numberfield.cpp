/*
 * Converts a field's text through the shared number reader; the result is tested for presence, so
 * a typed 0 passes.
 */
#include "masterfiles/numberfield.h"

#include "ui/messagebox.h"
#include "ui/numerickey.h"

#include <QLineEdit>

std::optional<double> ReadNumberField(QLineEdit* field, const QString& fieldName) {
    const std::optional<double> value = ui::NumericFieldValue(field->text());
    if (!value) {
        ui::ShowError(fieldName + QStringLiteral("必须是数字！"));
        field->setFocus();
    }
    return value;
}
