/*
 * Lays out the bands of a plain list report, with title and page number spanning the printable
 * width.
 */
#include "masterfiles/listreport.h"

using namespace report;

void BuildMasterListReport(Report& r, Orientation orientation, const QString& titleLabel,
                           const std::vector<Column>& columns) {
    // Set before the width is worked out, so that the paper size is read with the wanted
    // orientation already in place.
    r.pageSetup().orientation = orientation;
    const double width = r.pageSetup().paperSize().width() - r.pageSetup().margins.left() -
                         r.pageSetup().margins.right();
    r.title().setHeight(18);
    r.title().addLabel(titleLabel, QRectF(0, 2, width, 12), QString(), TextStyle{16, true}, Qt::AlignCenter);
    r.columnHeader().setHeight(8);
    r.detail().setHeight(7);
    r.addColumns(columns);
    r.pageFooter().setHeight(10);
    r.pageFooter().addPageNumber(QStringLiteral("QRSysData1"), QRectF(0, 2, width, 6));
}
