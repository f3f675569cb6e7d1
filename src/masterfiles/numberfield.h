#pragma once
#include <QString>

#include <optional>

class QLineEdit;

// Reads a quantity, price or amount field (empty and a lone "-" are 0) through the one
// reader of typed numbers (ui::NumericFieldValue). A text that is no finite number
// within the bound is told to the operator ("<name>必须是数字！"), the field is focused
// and nothing is returned, so the caller stops before writing anything.
std::optional<double> ReadNumberField(QLineEdit* field, const QString& fieldName);
