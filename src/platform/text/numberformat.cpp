#include "text/numberformat.h"

#include <cmath>
#include <stdexcept>

int FormatFloatDecimals(const QString& pattern) {
    if (pattern == QLatin1String("0")) return 0;
    if (pattern.size() < 3 || !pattern.startsWith(QLatin1String("0."))) return -1;
    for (qsizetype i = 2; i < pattern.size(); ++i)
        if (pattern[i] != QLatin1Char('0')) return -1;
    return int(pattern.size() - 2);
}

QString FormatFloat(const QString& pattern, double value) {
    const int decimals = FormatFloatDecimals(pattern);
    if (decimals < 0) throw std::invalid_argument("unsupported number pattern: " + pattern.toStdString());
    if (!std::isfinite(value)) return QString::number(value);

    // The value as the operator sees it: 15 significant digits d.dddddddddddddd e x.
    const QString sci = QString::number(std::fabs(value), 'e', 14);
    const qsizetype e = sci.indexOf(QLatin1Char('e'));
    QString digits = sci.left(1) + sci.mid(2, e - 2);  // 15 digits
    const int exponent = sci.mid(e + 1).toInt();

    // Digits down to the last decimal, rounded half away from zero on the next one.
    const int keep = exponent + 1 + decimals;  // how many of the digits stand before the cut
    QString kept;
    if (keep >= 0) {
        kept = digits.left(qMin(keep, 15)).leftJustified(keep, QLatin1Char('0'));
        if (keep < 15 && digits[keep] >= QLatin1Char('5')) {
            int i = int(kept.size()) - 1;
            while (i >= 0 && kept[i] == QLatin1Char('9')) kept[i--] = QLatin1Char('0');
            if (i >= 0)
                kept[i] = QChar(kept[i].unicode() + 1);
            else
                kept.prepend(QLatin1Char('1'));
        }
    }
    // Leading zeros off, then at least one digit before the point.
    qsizetype first = 0;
    while (first < kept.size() && kept[first] == QLatin1Char('0')) ++first;
    const bool zero = first == kept.size();
    kept = kept.mid(first).rightJustified(decimals + 1, QLatin1Char('0'));

    QString text = kept.left(kept.size() - decimals);
    if (decimals > 0) text += QLatin1Char('.') + kept.right(decimals);
    // A value that rounds to zero has no sign.
    if (value < 0 && !zero) text.prepend(QLatin1Char('-'));
    return text;
}
