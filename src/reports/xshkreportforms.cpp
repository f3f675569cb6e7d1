/*
 * Builds the printed list from a kind's layout description, so the forms differ only in the period
 * and kind number they pass. The constructor lays out title, columns, summary and page number
 * once; Print later supplies the date text and the data set. SalesReportLayoutFor picks the form
 * for a period and kind from the global pointers.
 */
#include "reports/xshkreportforms.h"

#include "report/report.h"

TxsrbbForm* xsrbbForm = nullptr;
TxshkrbbreportForm* xshkrbbreportForm = nullptr;
TkhxsrbbreportForm* khxsrbbreportForm = nullptr;
TkhhkrbbreportForm* khhkrbbreportForm = nullptr;
TxsybbreportForm* xsybbreportForm = nullptr;
TxshkybbreportForm* xshkybbreportForm = nullptr;
TkhxsybbreportForm* khxsybbreportForm = nullptr;
TkhhkybbreportForm* khhkybbreportForm = nullptr;

using namespace report;

// The layout is kept by reference, so the description that KindOf returns must outlive the form.
SalesReportLayoutForm::SalesReportLayoutForm(xshk::Period period, int kind, QWidget* parent)
    : ReportForm(xshk::KindOf(period, kind).print.formCaption, xshk::KindOf(period, kind).print.titleLabel, parent),
      layout_(xshk::KindOf(period, kind).print) {
    Report& r = QuickRep1;
    r.pageSetup().orientation = Orientation::Portrait;
    // The usable width is 210 less both side margins. Should the columns together be wider than
    // that, the left edge computed below stops at 0 and the list runs over on the right only. With
    // 190 usable and 150 of columns, the list starts at 20.
    const double width = 210 - r.pageSetup().margins.left() - r.pageSetup().margins.right();
    double listWidth = 0;
    for (const xshk::PrintColumn& c : layout_.columns) listWidth += px(c.width);
    // The list centred on the page.
    const double left = std::max(0.0, (width - listWidth) / 2);

    // Title font 21 against 12 pixels for the body.
    Band& title = r.title();
    title.setHeight(22);
    title.addLabel(layout_.titleLabel, QRectF(0, 0, width, 10), layout_.formCaption, TextStyle{16, true},
                   Qt::AlignCenter);
    title.addLabel(layout_.dateLabel, QRectF(0, 12, width, 7), QString(), TextStyle{9}, Qt::AlignCenter);

    r.columnHeader().setHeight(8);
    r.detail().setHeight(7);
    std::vector<Column> columns;
    // A summed column's details stand right-aligned, like their total.
    for (const xshk::PrintColumn& c : layout_.columns)
        columns.emplace_back(c.caption, c.field, px(c.width), QString(),
                             (layout_.sums.contains(c.field) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    r.addColumns(columns, left);

    // One box over the summary; the sums under their columns, unformatted.
    Band& summary = r.summary();
    summary.setHeight(8);
    summary.addShape({}, QRectF(left, 0, listWidth, 8), Shape::Form::Rectangle);
    // x follows the left edge of the current column and must advance for unsummed columns too, or
    // the sums would slip out from under their columns.
    double x = left;
    double firstSum = -1;
    for (const xshk::PrintColumn& c : layout_.columns) {
        // indexOf gives -1 for a column that is not summed.
        const int at = int(layout_.sums.indexOf(c.field));
        if (at >= 0) {
            // The first summed column marks where the caption's space ends.
            if (firstSum < 0) firstSum = x;
            summary.addExpression({}, QRectF(x, 0, px(c.width), 8), "sum([" + c.field + "])");
        }
        x += px(c.width);
    }
    // The caption fills the space from the list's left edge to the first sum. If the first column
    // is summed, or no column is (firstSum still -1), the width comes out as 0.
    summary.addLabel({}, QRectF(left, 0, std::max(0.0, firstSum - left), 8), QStringLiteral("合计："), TextStyle{},
                     Qt::AlignRight | Qt::AlignVCenter);

    r.pageFooter().setHeight(10);
    r.pageFooter().addPageNumber(QStringLiteral("QRSysData1"), QRectF(0, 2, width, 6), QStringLiteral("第 %1 页"));
}

void SalesReportLayoutForm::Print(const QString& dateText, db::Query* scratch) {
    // The date label was created empty in the constructor; its name from the layout is the key by
    // which the text reaches it.
    PrintWithTitle(*this, layout_.titleWord, {{layout_.dateLabel, dateText}}, scratch);
}

// The pointers are read at each call, so a form assigned later is found. A kind outside 1 to 4
// gives null as well.
SalesReportLayoutForm* SalesReportLayoutFor(xshk::Period period, int kind) {
    if (period == xshk::Period::Daily) {
        switch (kind) {
            case 1: return xsrbbForm;
            case 2: return xshkrbbreportForm;
            case 3: return khxsrbbreportForm;
            case 4: return khhkrbbreportForm;
        }
    } else {
        switch (kind) {
            case 1: return xsybbreportForm;
            case 2: return xshkybbreportForm;
            case 3: return khxsybbreportForm;
            case 4: return khhkybbreportForm;
        }
    }
    return nullptr;
}
