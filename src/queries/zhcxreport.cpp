#include "queries/zhcxreport.h"

using namespace report;

CombinedListReportForm::CombinedListReportForm(const CombinedListLayout& layout, QWidget* parent)
    : ReportForm(layout.caption, layout.titleLabel, parent) {
    Report& r = QuickRep1;
    r.pageSetup().orientation = layout.orientation;
    r.pageSetup().margins = QMarginsF(layout.sideMargin, 15, layout.sideMargin, 15);
    const double width = r.pageSetup().paperSize().width() - 2 * layout.sideMargin;

    r.title().setHeight(14);
    r.title().addLabel(layout.titleLabel, QRectF(0, 1, width, 11), QString(), layout.titleStyle, Qt::AlignCenter);
    r.columnHeader().setHeight(7);
    r.detail().setHeight(6);
    r.addColumns(layout.columns, 0, layout.textStyle);

    Band& summary = r.summary();
    summary.setHeight(8);
    summary.addShape({}, QRectF(0, 0, width, 8), Shape::Form::Rectangle);
    if (!layout.leftCaption.isEmpty())
        summary.addLabel({}, QRectF(2, 1, 30, 6), layout.leftCaption, layout.textStyle);
    for (int i = 0; i < layout.sums.size(); ++i) {
        const CombinedListLayout::Sum& sum = layout.sums[i];
        double x = 0, w = 0;
        for (const Column& c : layout.columns) {
            if (c.field == sum.field) {
                w = c.width;
                break;
            }
            x += c.width;
        }
        if (!sum.caption.isEmpty()) {
            const double captionWidth = 3.6 * double(sum.caption.size());
            summary.addLabel({}, QRectF(x - captionWidth, 1, captionWidth, 6), sum.caption, layout.textStyle,
                             Qt::AlignRight | Qt::AlignVCenter);
        }
        auto* e = summary.addExpression(QStringLiteral("QRExpr%1").arg(i + 1), QRectF(x, 1, w, 6),
                                        QStringLiteral("sum([%1])").arg(sum.field));
        e->setStyle(layout.textStyle);
    }

    r.pageFooter().setHeight(8);
    r.pageFooter().addPageNumber(QStringLiteral("QRSysData1"), QRectF(0, 1, width, 6), QStringLiteral("第 %1 页"))
        ->setStyle(layout.textStyle);
}
