#pragma once
#include <QString>

// The text of a number in a display pattern of the system: "0", "0.0", "0.00",
// "0.0000" (a "0" followed by an optional "." and one "0" per decimal). Fixed
// decimals, no thousands separator, halves rounded away from zero on the value's 15
// significant digits, as the operator reads it ("0.00" of 0.125 is "0.13", of 1.005
// is "1.01"); a value that rounds to zero has no sign. Throws std::invalid_argument
// for any other pattern.
QString FormatFloat(const QString& pattern, double value);

// The same text worked out from the value's 15 significant digits in decimal, for any
// number of decimals: what FormatFloat falls back on where its binary shortcut cannot
// be sure, and the measure the shortcut is checked against.
QString FormatFloatByDigits(int decimals, double value);

// The number of decimals of such a pattern, or -1 when it is not one.
int FormatFloatDecimals(const QString& pattern);
