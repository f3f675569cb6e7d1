#include "common/format.h"

#include "common/rounding.h"

QString FormatFloatExact(const QString& pattern, double value) {
    // The value as read to 15 significant digits, so that 0.1 + 0.2 still counts as 0.30.
    const QString digits = QString::number(value, 'g', 15);
    const double read = digits.toDouble();
    const int decimals = FormatFloatDecimals(pattern);
    if (decimals >= 0 && RoundDecimals(read, decimals) != read) return digits;
    return FormatFloat(pattern, value);
}

const QStringList& UnitPriceFields() {
    static const QStringList fields = {QStringLiteral("单价"), QStringLiteral("进货价格"), QStringLiteral("销售价格")};
    return fields;
}
