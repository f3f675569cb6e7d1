/*
 * Builds the journal's page once in the constructor with the kind-dependent parts left blank, then
 * fills them on every Print. The sum columns are fixed because all kinds name their sums alike;
 * the grouping column, title and date line come from the caller.
 */
#include "reports/qlglrbbreportform.h"

#include "reports/qlglrbbkinds.h"
#include "report/report.h"

TqlglrbbreportForm* qlglrbbreportForm = nullptr;

using namespace report;

TqlglrbbreportForm::TqlglrbbreportForm(QWidget* parent)
    : ReportForm(QStringLiteral("钱流管理日记帐"), QStringLiteral("QRLabel4"), parent) {
    Report& r = QuickRep1;
    r.pageSetup().orientation = Orientation::Portrait;
    r.pageSetup().margins = QMarginsF(52, 15, 52, 15);
    // Page width less both side margins gives 106; the three columns take 47.6 + 28.6 + 28.0 =
    // 104.2 of it, so widening one by more than 1.8 overruns the margin.
    const double width = 210 - 52 - 52;

    Band& title = r.title();
    title.setHeight(15.9);
    title.addLabel(QStringLiteral("QRLabel4"), QRectF(0, 0.5, width, 8), QString(), TextStyle{16}, Qt::AlignCenter);
    title.addLabel(QStringLiteral("QRLabel5"), QRectF(0, 9.5, width, 5), QString(), TextStyle{9}, Qt::AlignCenter);

    r.columnHeader().setHeight(6.6);
    r.detail().setHeight(6.6);
    // The first column has neither heading nor field yet: Print supplies both, finding the heading
    // by its name QRLabel1.
    r.addColumns({
        Column(QString(), QString(), 47.6, {}, Qt::AlignLeft | Qt::AlignVCenter, {}, QStringLiteral("QRLabel1")),
        Column(qlgl::kDebitTotalField, qlgl::kDebitTotalField, 28.6),
        Column(qlgl::kCreditTotalField, qlgl::kCreditTotalField, 28.0),
    });

    r.pageFooter().setHeight(7.9);
    r.pageFooter().addPageNumber(QStringLiteral("QRSysData1"), QRectF(0, 1, width, 5.9), QStringLiteral("%1"));
}

void TqlglrbbreportForm::Print(const qlgl::MoneyJournalKind& kind, const QString& titleWord, const QString& dateLine,
                               db::Query* rows) {
    // Must come before PrintWithTitle, which already binds the fields to the rows.
    QuickRep1.dataField(QStringLiteral("QRDBText1"))->setField(kind.groupColumn);
    // PrintWithTitle binds the report and all three fields to the kind's rows.
    report::PrintWithTitle(*this, titleWord,
                           {{QStringLiteral("QRLabel1"), kind.groupColumn}, {QStringLiteral("QRLabel5"), dateLine}},
                           rows);
}
