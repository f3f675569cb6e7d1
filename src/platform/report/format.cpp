/*
 * Turns a value into printed text, with the format string taken as empty, fixed decimals or a
 * date, tried in that order. A value that does not fit its format falls back to its plain text.
 * Date formats are split into letter runs and literals by one walker, which isValidFormat uses for
 * checking and formatDate for printing, so both split a format the same way.
 */
#include "report/format.h"

#include "data/values.h"

#include "text/numberformat.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace report {
namespace {

// The number of decimals of a "0.00" format; -1 when the format is no number format.
int fixedDecimals(const QString& format) {
    static const QRegularExpression pattern(QStringLiteral("^0(\\.(0+))?$"));
    const auto match = pattern.match(format);
    // "0.00" captures two zeros and gives 2; in "0" the group takes no part, its length is 0, and
    // so are the decimals.
    return match.hasMatch() ? int(match.capturedLength(2)) : -1;
}

// Walks a date format: calls token(letter, run length) for y/m/d runs and
// literal(text) for everything else; false when the format has another letter.
template <class Token, class Literal>
bool walkDateFormat(const QString& format, Token token, Literal literal) {
    bool anyToken = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype end = format.indexOf(c, i + 1);
            // A quote that is never closed makes the rest of the format literal.
            const qsizetype stop = end < 0 ? format.size() : end;
            literal(format.mid(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        const QChar lower = c.toLower();
        if (lower == QLatin1Char('y') || lower == QLatin1Char('m') || lower == QLatin1Char('d')) {
            qsizetype run = 1;
            while (i + run < format.size() && format[i + run].toLower() == lower) ++run;
            if (!token(lower.toLatin1(), int(run))) return false;
            anyToken = true;
            i += run;
            continue;
        }
        // Other ASCII letters spoil the format, while letters beyond ASCII, such as Chinese date
        // characters, are printed as literals.
        if (c.isLetter() && c.unicode() < 128) return false;
        literal(QString(c));
        ++i;
    }
    // Literals alone make no date format: "--" is refused.
    return anyToken;
}

bool validDateToken(char letter, int run) { return letter != 'd' || run <= 2; }

QString formatDate(const QDate& date, const QString& format) {
    QString out;
    walkDateFormat(
        format,
        [&](char letter, int run) {
            switch (letter) {
            case 'y':
                // The padding keeps two digits: 2005 % 100 is 5 and prints as "05".
                out += run <= 2 ? QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'))
                                : QString::number(date.year());
                break;
            case 'm':
                out += run >= 2 ? QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'))
                                : QString::number(date.month());
                break;
            default:
                out += run >= 2 ? QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'))
                                : QString::number(date.day());
            }
            return true;
        },
        [&](const QString& text) { out += text; });
    return out;
}


QDate toDate(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate();
    case QMetaType::QDateTime:
        return value.toDateTime().date();
    case QMetaType::QString:
        // The first ten characters hold the date, so "2024-03-05 10:20" still gives 5 March 2024.
        return QDate::fromString(value.toString().left(10), Qt::ISODate);
    default:
        return {};
    }
}

QString asItStands(const QVariant& value) {
    // Floating values go through formatGeneral so that binary rounding noise stays hidden: 0.1 +
    // 0.2 prints "0.3".
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return formatGeneral(value.toDouble());
    if (value.typeId() == QMetaType::QDate) return value.toDate().toString(Qt::ISODate);
    return value.toString();
}

}  // namespace

bool isValidFormat(const QString& format) {
    if (format.isEmpty() || fixedDecimals(format) >= 0) return true;
    return walkDateFormat(format, validDateToken, [](const QString&) {});
}

QString formatFixed(double value, int decimals) {
    // Two decimals build the pattern "0.00"; none must give "0", without a point.
    return FormatFloat(decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, QLatin1Char('0')), value);
}

QString formatGeneral(double value) {
    if (value == 0) return QStringLiteral("0");  // also -0
    // From 1e15 on, the number no longer fits 15 digits and prints with an exponent, as "1e+15".
    return QString::number(value, 'g', 15);
}

QString formatValue(const QVariant& value, const QString& format) {
    if (!value.isValid() || value.isNull()) return {};
    if (format.isEmpty()) return asItStands(value);

    if (const int decimals = fixedDecimals(format); decimals >= 0) {
        if (db::isNumeric(value)) return formatFixed(value.toDouble(), decimals);
        // Text that reads as a number is formatted too: " 12.5 " under "0.00" prints "12.50",
        // while "n/a" stays as it is.
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        return ok ? formatFixed(number, decimals) : value.toString();
    }
    const QDate date = toDate(value);
    return date.isValid() ? formatDate(date, format) : asItStands(value);
}

}  // namespace report
