#pragma once
#include <QString>

#include <optional>

class QLineEdit;

// Reads a quantity or price field (empty and a lone "-" are 0). A text that is no
// number is told to the operator ("<name>必须是数字！"), the field is focused and
// nothing is returned, so the caller stops before writing anything.
std::optional<double> ReadNumberField(QLineEdit* field, const QString& fieldName);
