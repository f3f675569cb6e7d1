/*
 * Builds the printed page of a goods document from a layout description, in the constructor alone.
 * The bands are filled from top to bottom: title and header captions, column headings with the
 * detail lines, summary, page footer. Captions are fixed text, while value labels are created
 * empty under the names the layout gives, to be filled by name before printing. A layout without
 * columns or sums gets the standard goods set.
 */
#include "stock/goodsdocumentreport.h"

#include "report/report.h"

using namespace report;

GoodsDocumentReportForm::GoodsDocumentReportForm(const GoodsReportLayout& layout, QWidget* parent)
    : ReportForm(layout.caption, layout.titleLabel, parent) {
    Report& r = QuickRep1;
    r.pageSetup().orientation = Orientation::Portrait;
    r.pageSetup().margins = QMarginsF(10, 15, 10, 15);

    Band& title = r.title();
    // The title takes the first 16 mm and each caption row 9 mm, so two rows give a band of 34 mm,
    // with tops at 16 and 25.
    title.setHeight(16 + 9 * double(layout.rows.size()));
    title.addLabel(layout.titleLabel, QRectF(0, 0, 190, 12), QString(), TextStyle{16, true}, Qt::AlignCenter);
    for (int row = 0; row < layout.rows.size(); ++row) {
        const double top = 16 + 9 * row;
        for (const GoodsReportLayout::Item& item : layout.rows[row]) {
            // Width is reckoned at 4.4 mm a character: a five-character caption takes 22 mm,
            // leaving 38 mm of a 60 mm item for its value. An item must be wider than its caption.
            const double captionWidth = 4.4 * double(item.caption.size());
            title.addLabel({}, QRectF(item.left, top, captionWidth, 6), item.caption);
            title.addLabel(item.label, QRectF(item.left + captionWidth, top, item.width - captionWidth, 6), QString());
        }
    }

    r.columnHeader().setHeight(8);
    r.detail().setHeight(7);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The nine default widths add up to 190 mm, the width of the title and footer; a changed width
    // has to be made up in another column.
    if (!layout.columns.empty()) r.addColumns(layout.columns);
    else r.addColumns({{QStringLiteral("序号"), QStringLiteral("序号"), 12},
                  {QStringLiteral("商品编号"), QStringLiteral("商品编号"), 22},
                  {QStringLiteral("商品类型"), QStringLiteral("商品类型"), 24},
                  {QStringLiteral("商品名称"), QStringLiteral("商品名称"), 30},
                  {QStringLiteral("商品型号"), QStringLiteral("商品型号"), 24},
                  {QStringLiteral("单位"), QStringLiteral("单位"), 12},
                  {QStringLiteral("数量"), QStringLiteral("数量"), 20, QStringLiteral("0.00"), right},
                  {QStringLiteral("单价"), QStringLiteral("单价"), 22, QStringLiteral("0.0000"), right},
                  {QStringLiteral("金额"), QStringLiteral("金额"), 24, QStringLiteral("0.00"), right}});

    Band& summary = r.summary();
    summary.setHeight(10);
    summary.addLabel({}, QRectF(0, 2, 16, 6), QStringLiteral("操作员："));
    summary.addLabel(layout.operatorLabel, QRectF(16, 2, 40, 6), QString());
    if (layout.summaryLine) summary.addShape({}, QRectF(0, 0, 190, 1), Shape::Form::HorizontalLine);
    const QList<GoodsReportLayout::Sum> sums =
        !layout.sums.isEmpty() ? layout.sums
                               : QList<GoodsReportLayout::Sum>{{QStringLiteral("数量合计："), QStringLiteral("数量")},
                                                               {QStringLiteral("金额合计："), QStringLiteral("金额")}};
    // The sums share the right part of the band, each its caption and then its value.
    const double sumWidth = 110.0 / double(sums.size());
    // Two sums get 55 mm each, starting at 80 and 135; a five-character caption leaves 31 mm for
    // the value after the 2 mm gap. The fallback above keeps the list from being empty, so the
    // division has a nonzero divisor.
    for (int i = 0; i < sums.size(); ++i) {
        const double left = 80 + sumWidth * i, captionWidth = 4.4 * double(sums[i].caption.size());
        summary.addLabel({}, QRectF(left, 2, captionWidth, 6), sums[i].caption);
        summary.addExpression(QStringLiteral("QRExpr%1").arg(i + 1), QRectF(left + captionWidth, 2, sumWidth - captionWidth - 2, 6),
                              QStringLiteral("sum([%1])").arg(sums[i].field), sums[i].format);
    }

    r.pageFooter().setHeight(10);
    r.pageFooter().addPageNumber(QStringLiteral("QRSysData1"), QRectF(0, 2, 190, 6), QStringLiteral("第 %1 页"));
}
