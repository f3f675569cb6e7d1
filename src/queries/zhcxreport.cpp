#include "queries/zhcxreport.h"

#include "common/vouchers.h"

#include <algorithm>

using namespace report;

namespace {

// Between a sum and the caption of the next one, so that the two read apart.
constexpr double kSumGap = 3;

// Numbers print right-aligned: every summed column and the unit price.
bool isNumberColumn(const CombinedListLayout& layout, const QString& field) {
    if (field == QStringLiteral("单价")) return true;
    return std::any_of(layout.sums.begin(), layout.sums.end(), [&](const auto& sum) { return sum.field == field; });
}

int columnOf(const std::vector<Column>& columns, const QString& field) {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].field == field) return int(i);
    return -1;
}

// The columns as printed: a voucher-number column widened to hold a whole number,
// number columns right-aligned like their totals, and the columns between two sums
// widened where the second one's caption would stand against the first sum.
std::vector<Column> printedColumns(const CombinedListLayout& layout) {
    std::vector<Column> columns = layout.columns;
    double voucher = 0;
    for (const QString& number : WidestVoucherNos()) voucher = std::max(voucher, textWidth(number, layout.textStyle));
    for (Column& c : columns) {
        if (IsVoucherNoColumn(c.field)) c.width = std::max(c.width, voucher + 2 * kCellPadding + 0.2);
        if (isNumberColumn(layout, c.field)) c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    int previous = -1;  // the column of the sum to the left
    for (const CombinedListLayout::Sum& sum : layout.sums) {
        const int column = columnOf(columns, sum.field);
        if (column < 0) continue;
        if (!sum.caption.isEmpty() && previous >= 0 && previous < column - 1) {
            double between = 0;
            for (int i = previous + 1; i < column; ++i) between += columns[std::size_t(i)].width;
            const double need = textWidth(sum.caption, layout.textStyle) + kCellPadding + kSumGap;
            if (between < need) columns[std::size_t(column - 1)].width += need - between;
        }
        previous = column;
    }
    return columns;
}

}  // namespace

CombinedListReportForm::CombinedListReportForm(const CombinedListLayout& layout, QWidget* parent)
    : ReportForm(layout.caption, layout.titleLabel, parent) {
    Report& r = QuickRep1;
    const std::vector<Column> columns = printedColumns(layout);
    double table = 0;
    for (const Column& c : columns) table += c.width;
    r.pageSetup().orientation = layout.orientation;
    const double paper = r.pageSetup().paperSize().width();
    // Widened columns take what they need from the side margins, down to 5 mm.
    const double side = std::max(5.0, std::min(layout.sideMargin, (paper - table) / 2));
    r.pageSetup().margins = QMarginsF(side, 15, side, 15);
    const double width = paper - 2 * side;

    r.title().setHeight(14);
    r.title().addLabel(layout.titleLabel, QRectF(0, 1, width, 11), QString(), layout.titleStyle, Qt::AlignCenter);
    r.columnHeader().setHeight(7);
    r.detail().setHeight(6);
    r.addColumns(columns, 0, layout.textStyle);

    // The summary box spans the table; each sum stands in its column, its caption
    // just before it, as wide as it prints.
    Band& summary = r.summary();
    summary.setHeight(8);
    summary.addShape({}, QRectF(0, 0, std::min(table, width), 8), Shape::Form::Rectangle);
    if (!layout.leftCaption.isEmpty())
        summary.addLabel({}, QRectF(2, 1, 30, 6), layout.leftCaption, layout.textStyle);
    for (int i = 0; i < layout.sums.size(); ++i) {
        const CombinedListLayout::Sum& sum = layout.sums[i];
        double x = 0, w = 0;
        for (const Column& c : columns) {
            if (c.field == sum.field) {
                w = c.width;
                break;
            }
            x += c.width;
        }
        if (!sum.caption.isEmpty()) {
            const double captionWidth = textWidth(sum.caption, layout.textStyle) + kCellPadding;
            summary.addLabel({}, QRectF(x - captionWidth, 1, captionWidth, 6), sum.caption, layout.textStyle,
                             Qt::AlignRight | Qt::AlignVCenter);
        }
        auto* e = summary.addExpression(QStringLiteral("QRExpr%1").arg(i + 1), QRectF(x, 1, w - kCellPadding, 6),
                                        QStringLiteral("sum([%1])").arg(sum.field));
        e->setStyle(layout.textStyle);
    }

    r.pageFooter().setHeight(8);
    r.pageFooter().addPageNumber(QStringLiteral("QRSysData1"), QRectF(0, 1, width, 6), QStringLiteral("第 %1 页"))
        ->setStyle(layout.textStyle);
}
