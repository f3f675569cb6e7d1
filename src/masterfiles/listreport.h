#pragma once
// The printed lists of the master files: a centred title label, one row of boxed
// columns per data row, the page number centred at the foot of each page.
#include "report/report.h"

#include <vector>

namespace report {
class Report;
}

void BuildMasterListReport(report::Report& report, report::Orientation orientation, const QString& titleLabel,
                           const std::vector<report::Column>& columns);
