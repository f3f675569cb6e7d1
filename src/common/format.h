#pragma once
#include "text/numberformat.h"

#include <QString>
#include <QStringList>

// The pattern's text of a value that has no more decimals than the pattern shows;
// a value with more is shown with all its digits, so that what is shown (and typed
// back unchanged) is the value itself, not its rounding.
QString FormatFloatExact(const QString& pattern, double value);

// The fields that hold unit prices, shown with four decimals where figures are listed.
const QStringList& UnitPriceFields();
