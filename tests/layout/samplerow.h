#pragma once
// A row of sample values for what a print layout prints from its own data set.
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace db {
class Query;
}
namespace report {
class Report;
class ReportForm;
}

namespace testing_support {

// The value of a field, given whether the layout sums it; a Null value prints empty.
using SampleValue = std::function<QVariant(const QString& field, bool summed)>;

// One open row holding a value for every field the report's data fields and sums read
// from the report's own data set.
std::unique_ptr<db::Query> sampleRow(const report::Report& r, const SampleValue& valueOf);

// Runs visit on every report window of the program with its layout bound to a sample
// row, its own data set given back afterwards; returns how many windows it visited.
int forEachReportWithSampleRow(const SampleValue& valueOf, const std::function<void(report::ReportForm&)>& visit);

}  // namespace testing_support
