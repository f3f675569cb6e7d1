/*
 * Tests rows against a list of clauses and writes the same clauses out as text. where() and like()
 * append to one list, and a row passes when every clause holds, so an empty list passes every row.
 * Matching compares the values themselves, while text() builds its string apart from that, so its
 * quoting has no effect on which rows pass. Query::rebuildView runs matches() on the rows not
 * marked deleted while a non-empty filter is on.
 */
#include "data/filter.h"

#include "data/error.h"
#include "data/values.h"

#include <QDate>
#include <QDateTime>

#include <optional>

namespace db {
namespace {


// A date-time loses its time here, so 2024-03-05 14:30 equals the date 2024-03-05. Year-first text
// also makes text order the same as date order.
QString asText(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
    return v.toString();
}

// <0, 0, >0; nullopt when the two cannot be compared (a Null, or a text that is no number).
std::optional<int> compareValues(const QVariant& field, const QVariant& value) {
    if (field.isNull() || !field.isValid() || value.isNull() || !value.isValid()) return std::nullopt;
    // One numeric side is enough for a comparison by value: the text " 10 " against the number 9
    // gives 1. Two texts compare as text, where "10" comes before "9".
    if (isNumeric(field) || isNumeric(value)) {
        bool okA = true, okB = true;
        const double a = isNumeric(field) ? field.toDouble() : field.toString().trimmed().toDouble(&okA);
        const double b = isNumeric(value) ? value.toDouble() : value.toString().trimmed().toDouble(&okB);
        if (!okA || !okB) return std::nullopt;
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    // Text compares as the original data layer did: without regard to letter case.
    return QString::compare(asText(field), asText(value), Qt::CaseInsensitive);
}

QString quoted(const QVariant& v) {
    if (isNumeric(v)) return v.toString();
    QString text = asText(v);
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

const char* opText(CompareOp op) {
    switch (op) {
        case CompareOp::Equal: return "=";
        case CompareOp::NotEqual: return "<>";
        case CompareOp::Less: return "<";
        case CompareOp::Greater: return ">";
        case CompareOp::LessEqual: return "<=";
        case CompareOp::GreaterEqual: return ">=";
        case CompareOp::Like: return " like ";
    }
    return "=";
}

}  // namespace

// The like mode is Whole, so a Like clause added here matches the entire text, without wildcards.
Filter& Filter::where(const QString& field, CompareOp op, const QVariant& value) {
    clauses_.append({field, op, value, LikeMode::Whole});
    return *this;
}

Filter& Filter::like(const QString& field, const QString& value, LikeMode mode) {
    clauses_.append({field, CompareOp::Like, value, mode});
    return *this;
}

QString Filter::text() const {
    QStringList parts;
    for (const FilterClause& c : clauses_) {
        QString value = quoted(c.value);
        if (c.op == CompareOp::Like) {
            // The outer quotes come off so that the stars land inside them: a'b with Contains is
            // quoted as 'a''b' and ends as '*a''b*'.
            QString inner = value.mid(1, value.size() - 2);
            if (c.like == LikeMode::Suffix || c.like == LikeMode::Contains) inner.prepend(QLatin1Char('*'));
            if (c.like == LikeMode::Prefix || c.like == LikeMode::Contains) inner.append(QLatin1Char('*'));
            value = QLatin1Char('\'') + inner + QLatin1Char('\'');
        }
        parts << QLatin1Char('[') + c.field + QLatin1Char(']') + QLatin1String(opText(c.op)) + value;
    }
    return parts.join(QStringLiteral(" and "));
}

bool Filter::matches(const FilterClause& c, const QVariant& fieldValue) {
    if (c.op == CompareOp::Like) {
        if (fieldValue.isNull() || !fieldValue.isValid()) return false;
        const QString text = asText(fieldValue);
        const QString pattern = asText(c.value);
        switch (c.like) {
            case LikeMode::Whole: return text.compare(pattern, Qt::CaseInsensitive) == 0;
            case LikeMode::Prefix: return text.startsWith(pattern, Qt::CaseInsensitive);
            case LikeMode::Suffix: return text.endsWith(pattern, Qt::CaseInsensitive);
            case LikeMode::Contains: return text.contains(pattern, Qt::CaseInsensitive);
        }
        return false;
    }
    const std::optional<int> order = compareValues(fieldValue, c.value);
    // A Null field fails NotEqual too, so "<> 5" does not select rows where the field is Null.
    if (!order) return false;
    switch (c.op) {
        case CompareOp::Equal: return *order == 0;
        case CompareOp::NotEqual: return *order != 0;
        case CompareOp::Less: return *order < 0;
        case CompareOp::Greater: return *order > 0;
        case CompareOp::LessEqual: return *order <= 0;
        case CompareOp::GreaterEqual: return *order >= 0;
        case CompareOp::Like: break;
    }
    return false;
}

// Stops at the first clause that fails, so later fields are not looked up. Query::rebuildView
// therefore resolves every clause's field beforehand, to refuse an unknown name whatever the rows
// hold.
bool Filter::matches(const Lookup& valueOf) const {
    for (const FilterClause& c : clauses_)
        if (!matches(c, valueOf(c.field))) return false;
    return true;
}

}  // namespace db
