#pragma once
// Display formats of printed values.
#include <QString>
#include <QVariant>

namespace report {

// Supported formats: "" (the value as it stands), fixed decimals "0", "0.00", "0.0000"
// (no thousands separator; halves rounded away from zero on the value's 15
// significant digits), and dates built of yyyy, yy, mm, m, dd, d and literal
// characters ("yyyy-mm-dd").
bool isValidFormat(const QString& format);

// A value as printed: Null prints "", a number under a number format with its
// decimals, a date (or "yyyy-mm-dd" text) under a date format as the format says;
// anything the format does not fit prints as it stands.
QString formatValue(const QVariant& value, const QString& format);

// A number with fixed decimals, like the "0.00" format.
QString formatFixed(double value, int decimals);
// A number without a format: up to 15 significant digits, no trailing zeros.
QString formatGeneral(double value);

}  // namespace report
