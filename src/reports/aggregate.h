#pragma once
#include "data/query.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace reports {

// The month of a periodic report as the half-open range [begin, end): the first day of
// the month up to the first day of the next month (December runs to 1 January).
struct MonthRange {
    QDate begin;
    QDate end;
    bool operator==(const MonthRange&) const = default;
};

// The calendar month of a day (the month columns of a daily report cover it whole).
MonthRange MonthBounds(const QDate& day);
// The month of a year field and a month field, their texts trimmed ("8" and "08" alike);
// nothing when they make no date (an empty field, a month outside 1 to 12).
std::optional<MonthRange> MonthBounds(const QString& yearText, const QString& monthText);
// What the operator is told about a year and month that make no date.
QString NoMonthMessage(const QString& yearText, const QString& monthText);

// One column of a report scratch table, in table order.
struct ScratchColumn {
    enum class Role {
        Key,      // part of the row's identity, compared with SQL equality
        Carried,  // taken from the first source row of a key, never updated
        Sum,      // plain sum of a source value, without rounding
    };
    QString name;    // scratch column, without brackets
    Role role = Role::Sum;
    QString source = {};  // source field, without brackets; empty = the same name
    // Sum columns only: when dayField is set, only the source rows whose dayField reads
    // as this day count (the day columns of a daily report); otherwise every row counts.
    QString dayField = {};
    QDate day = {};

    QString sourceField() const { return source.isEmpty() ? name : source; }
};

struct ScratchTable {
    QString table;  // without brackets
    std::vector<ScratchColumn> columns;
};

// Fills a report's scratch table from the source rows of its period: the table is
// emptied, then each source row in the order returned adds its values into the
// scratch row of the same key, or inserts that row with its key, carried columns and
// values (0 for a value whose condition fails). A key of Null is one key of its own.
// The source query gives the text and parameters; its rows are read here once,
// forward, and the query is left closed. Emptying and filling are one transaction, so
// a failure leaves the previous content. Returns the number of source rows read; 0
// leaves the table empty.
int AggregateIntoTempTable(const ScratchTable& scratch, db::Query& source);

}  // namespace reports
