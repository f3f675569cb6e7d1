/*
 * Lays out the portrait stock list in the constructor: a title band, eight columns that find their
 * fields by Chinese name, a summary band with two sums, and a page footer. The constructor binds
 * no data set, so the one printed must carry those eight field names.
 */
#include "queries/kctjreportform.h"

#include "report/report.h"

using namespace report;

TkctjreportForm* kctjreportForm = nullptr;

TkctjreportForm::TkctjreportForm(QWidget* parent)
    : ReportForm(QStringLiteral("TkctjreportForm"), QStringLiteral("QRLabel11"), parent) {
    Report& r = QuickRep1;
    r.pageSetup().orientation = Orientation::Portrait;
    // The 210 mm page less 10 mm on each side leaves 190. The column widths below add up to
    // exactly that (22+24+30+28+12+24+24+26), so widening one means narrowing another.
    const double width = 210 - 20;
    r.title().setHeight(22);
    r.title().addLabel(QStringLiteral("QRLabel11"), QRectF(0, 0, width, 10), QStringLiteral("库存单"), TextStyle{16, true},
                       Qt::AlignCenter);
    // Starts blank, as does QRLabel13. It is right-aligned and ends at 142, where QRLabel13
    // begins, so the two read as one line.
    r.title().addLabel(QStringLiteral("QRLabel12"), QRectF(width - 70, 13, 22, 6), QString(),
                       TextStyle{}, Qt::AlignRight | Qt::AlignVCenter);
    r.title().addLabel(QStringLiteral("QRLabel13"), QRectF(width - 48, 13, 48, 6), QString());
    r.columnHeader().setHeight(8);
    r.detail().setHeight(6);
    const Qt::Alignment number = Qt::AlignRight | Qt::AlignVCenter;
    r.addColumns({{QStringLiteral("商品编号"), QStringLiteral("商品编号"), 22},
                  {QStringLiteral("商品类型"), QStringLiteral("商品类型"), 24},
                  {QStringLiteral("商品名称"), QStringLiteral("商品名称"), 30},
                  {QStringLiteral("商品型号"), QStringLiteral("商品型号"), 28},
                  {QStringLiteral("单位"), QStringLiteral("单位"), 12},
                  {QStringLiteral("库存数量"), QStringLiteral("库存数量"), 24, QString(), number},
                  {QStringLiteral("单价"), QStringLiteral("单价"), 24, QString(), number},
                  {QStringLiteral("库存金额"), QStringLiteral("库存金额"), 26, QString(), number}});
    Band& summary = r.summary();
    summary.setHeight(10);
    summary.addLabel({}, QRectF(width - 150, 2, 20, 6), QStringLiteral("数量合计："));
    // The sums name fields, not columns, so a renamed field must be changed here as well.
    summary.addExpression(QStringLiteral("QRExpr1"), QRectF(width - 130, 2, 40, 6), QStringLiteral("sum([库存数量])"));
    summary.addLabel({}, QRectF(width - 80, 2, 20, 6), QStringLiteral("金额合计："));
    summary.addExpression(QStringLiteral("QRExpr2"), QRectF(width - 60, 2, 60, 6), QStringLiteral("sum([库存金额])"));
    r.pageFooter().setHeight(8);
    r.pageFooter().addPageNumber(QStringLiteral("QRSysData1"), QRectF(0, 1, width, 6), QStringLiteral("第 %1 页"));
}
