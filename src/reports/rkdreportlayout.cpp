/*
 * Draws the page that the daily and the monthly goods reports share, from the label names and
 * column widths they pass in. The constructor places goods columns, value columns and a sums row
 * with the value parts unbound; PrintValues then points heads, fields and sums at the actual
 * columns by name before the preview.
 */
#include "reports/rkdreportlayout.h"

#include "report/report.h"

using namespace report;

// widths needs exactly four more entries than valueHeads, since every column past the fourth looks
// up its head there.
GoodsInOutReportLayout::GoodsInOutReportLayout(const QString& caption, const QString& titleLabel, const QString& dateLabel,
                                     const QStringList& valueHeads, const QList<int>& widths, QWidget* parent)
    : ReportForm(caption, titleLabel, parent), dateLabel_(dateLabel), valueHeads_(valueHeads) {
    Report& r = QuickRep1;
    r.pageSetup().orientation = Orientation::Portrait;
    double width = 0;
    for (int w : widths) width += px(w);
    const double pageWidth = 210 - r.pageSetup().margins.left() - r.pageSetup().margins.right();
    // Centres the table between the margins; columns wider than the page would make this negative.
    const double left = (pageWidth - width) / 2;

    Band& title = r.title();
    title.setHeight(px(80));
    // The title in the print font like every printed text: a CJK face that maps
    // radicals and ideographs to one glyph would make its text extract as radicals.
    title.addLabel(titleLabel, QRectF(0, px(12), pageWidth, px(30)), QString(), TextStyle(16), Qt::AlignCenter);
    title.addLabel(dateLabel, QRectF(0, px(50), pageWidth, px(20)), QString(), TextStyle(9), Qt::AlignCenter);

    r.columnHeader().setHeight(px(25));
    r.detail().setHeight(px(25));
    static const QStringList goods = {QStringLiteral("商品编号"), QStringLiteral("商品名称"), QStringLiteral("商品型号"),
                                      QStringLiteral("单位")};
    std::vector<Column> columns;
    for (int i = 0; i < widths.size(); ++i) {
        // Columns 0 to 3 are goods text, left-aligned with fixed fields. From column 4 on they are
        // right-aligned values whose field stays blank, column 4 taking valueHeads[0].
        const bool value = i >= goods.size();
        columns.emplace_back(value ? QString() : goods[i], value ? QString() : goods[i], px(widths[i]), QString(),
                             value ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter, QString(),
                             value ? valueHeads[i - goods.size()] : QString());
    }
    r.addColumns(columns, left);

    Band& summary = r.summary();
    summary.setHeight(px(25));
    summary.addShape({}, QRectF(left, 0, width, px(25)), Shape::Form::Rectangle);
    double x = left;
    for (int i = 0; i < widths.size(); ++i) {
        if (i == 0) summary.addLabel({}, QRectF(x + 1, 0, px(widths[i]), px(25)), QStringLiteral("合计："));
        // The sum over the goods code is only a filler that PrintValues replaces. Numbering
        // restarts at the values, so column 4 holds QRExpr1.
        if (i >= goods.size())
            summary.addExpression("QRExpr" + QString::number(i - goods.size() + 1), QRectF(x, 0, px(widths[i]) - 1, px(25)),
                                  "sum([" + goods[0] + "])");
        // Advances for goods columns too, which keeps each sum under its own column.
        x += px(widths[i]);
    }

    r.pageFooter().setHeight(px(30));
    r.pageFooter().addPageNumber(QStringLiteral("QRSysData1"), QRectF(0, px(5), pageWidth, px(20)), QStringLiteral("第 %1 页"));
}

void GoodsInOutReportLayout::PrintValues(const QString& titleWord, const QString& dateLine, const QStringList& valueColumns,
                                    db::Query& result) {
    Report& r = QuickRep1;
    r.label(dateLabel_)->setCaption(dateLine);
    // valueColumns must not outnumber the value heads. Fields count from the first goods column
    // but sums from the first value, so i = 0 sets QRDBText5 and QRExpr1.
    for (int i = 0; i < valueColumns.size(); ++i) {
        r.label(valueHeads_[i])->setCaption(valueColumns[i]);
        r.dataField("QRDBText" + QString::number(5 + i))->setField(valueColumns[i]);
        r.expression("QRExpr" + QString::number(i + 1))->setExpression("sum([" + valueColumns[i] + "])");
    }
    // The label list is empty because the date line and heads were written above.
    PrintWithTitle(*this, titleWord, {}, &result);
}
