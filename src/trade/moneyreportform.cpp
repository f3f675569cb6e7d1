/*
 * Lays out the printed page of a money document from its MoneyKind and fills it with values. The
 * constructor creates the value labels empty, under the names in the kind's print layout, and
 * Print later addresses them by those names, so both must go by the same layout. Widths are in
 * millimetres and derive from the page width less the margins.
 */
#include "trade/moneyreportform.h"

#include "report/report.h"
#include "trade/tqtsrreportform.h"
#include "trade/txjjsreportform.h"
#include "trade/tybfyreportform.h"
#include "trade/tyfzkreportform.h"
#include "trade/tyhjsreportform.h"
#include "trade/tyszkreportform.h"

using namespace report;

// The base class is initialised before kind_, so its arguments look the kind up themselves. An
// unknown number throws before the page is built.
MoneyReportForm::MoneyReportForm(int moneyKind, QWidget* parent)
    : ReportForm(MoneyKindOf(moneyKind).print.formCaption, MoneyKindOf(moneyKind).print.titleLabel, parent),
      kind_(MoneyKindOf(moneyKind)) {
    const MoneyPrintLayout& p = kind_.print;
    Report& r = QuickRep1;
    r.pageSetup().orientation = Orientation::Portrait;
    r.pageSetup().margins = QMarginsF(p.leftMargin, 15, p.rightMargin, 15);
    // 210 is the width of A4 portrait. Kind 1 with margins of 17 keeps 176, so each half is 88.
    const double width = 210 - p.leftMargin - p.rightMargin;

    Band& title = r.title();
    title.setHeight(34);
    title.addLabel(p.titleLabel, QRectF(0, 0, width, 12), QString(), TextStyle{16, true}, Qt::AlignCenter);
    const double half = width / 2;
    // A fixed caption of 22, then the named value label. The value ends 2 short of the half, which
    // keeps neighbours apart.
    const auto pair = [&](double x, double y, const QString& caption, const QString& value) {
        title.addLabel({}, QRectF(x, y, 22, 6), caption);
        title.addLabel(value, QRectF(x + 22, y, half - 24, 6), QString());
    };
    pair(0, 16, QStringLiteral("录单日期："), p.dateLabel);
    pair(half, 16, QStringLiteral("单据编号："), p.numberLabel);
    pair(0, 25, p.partnerCaption, p.partnerLabel);
    pair(half, 25, QStringLiteral("经手人："), p.handlerLabel);

    r.columnHeader().setHeight(8);
    r.detail().setHeight(7);
    // The line number narrow, the names wide, the amounts alike.
    std::vector<Column> columns;
    const QStringList fields = kind_.printedColumns();
    const double numberWidth = 12;
    const int names = kind_.hasItems() ? 2 : 0;
    // For kind 1, 176 − 12 leaves 164: each amount gets 29.52 and each name 37.72. Kind 5 has 132
    // − 12 = 120, so each amount gets 40.
    const double amountWidth = kind_.hasItems() ? (width - numberWidth) * 0.18 : (width - numberWidth) / 3;
    const double nameWidth = names ? (width - numberWidth - 3 * amountWidth) / 2 : 0;
    for (int i = 0; i < fields.size(); ++i) {
        // Position decides the role: 0 is the line number, 1 to names are the names, and the rest
        // are amounts.
        const bool amount = i > names;
        const double w = i == 0 ? numberWidth : (amount ? amountWidth : nameWidth);
        columns.emplace_back(fields[i], fields[i], w, QString(),
                             amount ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    r.addColumns(columns);

    if (p.hasSummary()) {
        Band& summary = r.summary();
        summary.setHeight(10);
        summary.addLabel({}, QRectF(0, 2, 22, 6), p.accountCaption);
        summary.addLabel(p.accountLabel, QRectF(22, 2, half - 24, 6), QString());
        if (!p.amountLabel.isEmpty()) {
            summary.addLabel({}, QRectF(half, 2, 22, 6), p.amountCaption);
            summary.addLabel(p.amountLabel, QRectF(half + 22, 2, half - 24, 6), QString());
        }
    }

    r.pageFooter().setHeight(10);
    r.pageFooter().addPageNumber(QStringLiteral("QRSysData1"), QRectF(0, 2, width, 6), QStringLiteral("第 %1 页"));
}

void MoneyReportForm::Print(const MoneyPrintValues& values, db::Query* lines) {
    const MoneyPrintLayout& p = kind_.print;
    HeaderValues headers = {{p.dateLabel, values.date},
                            {p.numberLabel, values.number},
                            {p.partnerLabel, values.partner},
                            {p.handlerLabel, values.handler}};
    // Added under the same conditions that create these labels in the constructor; for kinds 3, 4
    // and 6 both values are ignored.
    if (!p.accountLabel.isEmpty()) headers.append({p.accountLabel, values.account});
    if (!p.amountLabel.isEmpty()) headers.append({p.amountLabel, values.amount});
    PrintWithTitle(*this, kind_.printTitle, headers, lines);
}

// Unlike MoneyKindOf, an unknown number gives nullptr instead of an exception, so callers must
// check the result.
MoneyReportForm* MoneyReportFor(int moneyKind) {
    switch (moneyKind) {
        case 1: return ybfyreportForm;
        case 2: return qtsrreportForm;
        case 3: return yfzkreportForm;
        case 4: return yszkreportForm;
        case 5: return yhjsreportForm;
        case 6: return xjjsreportForm;
        default: return nullptr;
    }
}
