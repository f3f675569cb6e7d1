#include "text/numberformat.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>

int FormatFloatDecimals(const QString& pattern) {
    if (pattern == QLatin1String("0")) return 0;
    if (pattern.size() < 3 || !pattern.startsWith(QLatin1String("0."))) return -1;
    for (qsizetype i = 2; i < pattern.size(); ++i)
        if (pattern[i] != QLatin1Char('0')) return -1;
    return int(pattern.size() - 2);
}

QString FormatFloatByDigits(int decimals, double value) {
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

namespace {
constexpr int kMostFastDecimals = 6;
constexpr int kLowestPower = -15;
constexpr int kHighestPower = 14;
// 10^k for k from kLowestPower to kHighestPower, each the double nearest it.
constexpr double kPowers[] = {1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6,
                              1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,  1e2,  1e3,  1e4,
                              1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11, 1e12, 1e13, 1e14};
static_assert(std::size(kPowers) == kHighestPower - kLowestPower + 1);
constexpr double power(int k) { return kPowers[k - kLowestPower]; }

// The figure FormatFloatByDigits shows (its digits without the point) worked out in
// binary, or null where binary cannot be sure of it. The value is rounded half up to 15
// significant digits, on a grid of 10^(e-14) for its decimal exponent e, and then half
// up to the decimals; where that grid is at most a tenth of the last decimal (so that
// the halfway points lie on it) the two make floor(|value| * 10^decimals + 1/2 + step/2),
// the step being the grid in units of the last decimal. The binary sum is off by a few
// units in its last place: one near a whole number is left to the decimal digits. Near
// a power of ten, where the exponent found may be one off (the 15 digits round up to the
// power, or the power's double lies above it), the sum lies half a unit from whole
// numbers, farther than either step reaches.
std::optional<std::int64_t> shownFigure(double magnitude, int decimals) {
    if (decimals > kMostFastDecimals) return std::nullopt;
    // Below a tenth of the last decimal the figure is 0, even where the 15 digits round up.
    if (magnitude < power(-decimals - 1)) return 0;
    int e = -decimals - 1;
    while (e < kHighestPower && magnitude >= power(e + 1)) ++e;
    if (e > 13 - decimals) return std::nullopt;
    const double step = power(e - 14 + decimals);
    const double figure = magnitude * power(decimals) + (0.5 + step / 2);
    const double whole = std::floor(figure);
    const double slack = figure * 1e-15 + 1e-15;
    if (figure - whole < slack || whole + 1 - figure < slack) return std::nullopt;
    return std::int64_t(whole);
}
}  // namespace

QString FormatFloat(const QString& pattern, double value) {
    const int decimals = FormatFloatDecimals(pattern);
    if (decimals < 0) throw std::invalid_argument("unsupported number pattern: " + pattern.toStdString());
    if (!std::isfinite(value)) return FormatFloatByDigits(decimals, value);
    const std::optional<std::int64_t> figure = shownFigure(std::fabs(value), decimals);
    if (!figure) return FormatFloatByDigits(decimals, value);

    // The figure's digits, the point before the last decimals, at least one digit before
    // it; a figure of 0 has no sign.
    char16_t digits[24];
    int n = 0;
    std::int64_t rest = *figure;
    do {
        digits[n++] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest > 0 || n <= decimals);
    const bool negative = value < 0 && *figure != 0;
    QString text(qsizetype(negative) + n + (decimals > 0), Qt::Uninitialized);
    QChar* out = text.data();
    if (negative) *out++ = u'-';
    for (int i = n - 1; i >= 0; --i) {
        *out++ = digits[i];
        if (i == decimals && decimals > 0) *out++ = u'.';
    }
    return text;
}
