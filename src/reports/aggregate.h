#pragma once
#include "data/query.h"

#include <QString>

#include <functional>
#include <vector>

namespace reports {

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
    // Sum columns only: whether a source row counts (a day column counts only the
    // rows of the day); empty = every row counts.
    std::function<bool(db::Query& row)> counts = {};

    QString sourceField() const { return source.isEmpty() ? name : source; }
};

struct ScratchTable {
    QString table;  // without brackets
    std::vector<ScratchColumn> columns;
};

// Fills a report's scratch table from the source rows of its period: the table is
// emptied, then each source row in the order returned adds its values into the
// scratch row of the same key, or inserts that row with its key, carried columns and
// values (0 for a value whose condition fails). The source query (its parameters
// already set) is opened here. Emptying and filling are one transaction, so a failure
// leaves the previous content. Returns the number of source rows read; 0 leaves the
// table empty.
int AggregateIntoTempTable(const ScratchTable& scratch, db::Query& source);

}  // namespace reports
