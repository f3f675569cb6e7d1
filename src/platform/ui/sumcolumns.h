#pragma once
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QLineEdit;

namespace db {
class Query;
}

namespace ui {

// Totals of numeric fields over all visible rows of an open data set, from its first
// row to its end, each starting at 0. A Null (or a text that is no number) counts as
// 0. The data set is left at its end (its last row, at eof); an empty one gives 0s.
std::vector<double> SumColumns(db::Query& query, const QStringList& fields);

// The same, writing each total into its text field as FormatFloat("0.00", total).
void SumColumns(db::Query& query, const std::vector<std::pair<QString, QLineEdit*>>& totals);

}  // namespace ui
