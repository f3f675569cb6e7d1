/*
 * Adds up numeric fields over the rows of a query; the overload for text fields collects the
 * names, calls the first one and writes the totals back in the same order.
 */
#include "ui/sumcolumns.h"

#include "data/query.h"
#include "text/numberformat.h"

#include <QLineEdit>

namespace ui {

std::vector<double> SumColumns(db::Query& query, const QStringList& fields) {
    std::vector<int> columns;
    // Names are resolved once before the walk, so each cell is read by column number.
    for (const QString& f : fields) columns.push_back(query.fieldByName(f).column());
    std::vector<double> totals(columns.size(), 0.0);
    // Rows are read in place; the cursor moves once, to the end, as the walk leaves it.
    for (int row = 0; row < query.recordCount(); ++row)
        for (size_t i = 0; i < columns.size(); ++i) {
            bool ok = false;
            const double v = query.value(row, columns[i]).toDouble(&ok);
            if (ok) totals[i] += v;
        }
    // last() goes to the final row and next() steps past it, which gives the eof state.
    query.last();
    query.next();
    return totals;
}

void SumColumns(db::Query& query, const std::vector<std::pair<QString, QLineEdit*>>& totals) {
    QStringList fields;
    for (const auto& t : totals) fields << t.first;
    const std::vector<double> sums = SumColumns(query, fields);
    for (size_t i = 0; i < totals.size(); ++i) totals[i].second->setText(FormatFloat(QStringLiteral("0.00"), sums[i]));
}

}  // namespace ui
