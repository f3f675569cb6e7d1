/*
 * Lays out the stock journal's print once, in the constructor: page setup first, then title,
 * column headings, detail rows and page number, all sized from the same usable width. Four
 * descriptive columns have fixed widths and twelve number columns share what remains.
 */
#include "reports/ckkcrjzreportform.h"

#include "report/report.h"

using namespace report;

TckkcrjzreportForm* ckkcrjzreportForm = nullptr;

TckkcrjzreportForm::TckkcrjzreportForm(QWidget* parent)
    : ReportForm(QStringLiteral("TckkcrjzreportForm"), QStringLiteral("QRLabel17"), parent) {
    Report& r = QuickRep1;
    r.pageSetup().orientation = Orientation::Landscape;
    r.pageSetup().margins = QMarginsF(10, 12, 10, 12);
    // A4 landscape is 297 mm wide; the two 10 mm side margins set above leave 277. Changing the
    // margins means changing this as well.
    const double width = 297 - 20;
    r.title().setHeight(22);
    r.title().addLabel(QStringLiteral("QRLabel17"), QRectF(0, 0, width, 10), QStringLiteral("库存日记帐"),
                       TextStyle{16, true}, Qt::AlignCenter);
    // Created without text, so it prints blank until a caller fills it in. Its right edge lies on
    // the right margin.
    r.title().addLabel(QStringLiteral("QRLabel18"), QRectF(width - 70, 13, 70, 6), QString(), TextStyle{},
                       Qt::AlignRight | Qt::AlignVCenter);
    r.columnHeader().setHeight(8);
    r.detail().setHeight(6);
    const Qt::Alignment number = Qt::AlignRight | Qt::AlignVCenter;
    // The fixed columns take 78 of the 277 mm, leaving 199 / 12, about 16.6 mm each. The divisor
    // must match the number of pairs below, or the table no longer fills the width exactly.
    const double n = (width - 20 - 26 - 22 - 10) / 12;
    std::vector<Column> columns{{QStringLiteral("商品编号"), QStringLiteral("商品编号"), 20},
                                {QStringLiteral("商品名称"), QStringLiteral("商品名称"), 26},
                                {QStringLiteral("商品型号"), QStringLiteral("商品型号"), 22},
                                {QStringLiteral("单位"), QStringLiteral("单位"), 10}};
    const char* const numbers[][2] = {{"单价", "单价"},         {"期初库存", "期初库存"}, {"期初金额", "期初库存金额"},
                                      {"本期入库", "本期入库"}, {"本期出库", "本期出库"}, {"本期退库", "本期退库"},
                                      {"本期调出", "本期调出"}, {"本期调入", "本期调入"}, {"本期借出", "本期借出"},
                                      {"本期归还", "本期归还"}, {"期末库存", "期末库存"}, {"期末金额", "期末库存金额"}};
    for (const auto& c : numbers)
        columns.emplace_back(QString::fromUtf8(c[0]), QString::fromUtf8(c[1]), n, QString(), number);
    r.addColumns(columns, 0, TextStyle{8});
    r.pageFooter().setHeight(8);
    r.pageFooter().addPageNumber(QStringLiteral("QRSysData1"), QRectF(0, 1, width, 6), QStringLiteral("第 %1 页"));
}
