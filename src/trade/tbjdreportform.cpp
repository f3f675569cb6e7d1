/*
 * Lays out the printed quotation in portrait: a title, a row of column headings, one detail line
 * per record and a page number. The constructor fixes the layout alone; TbjdForm::BitBtn4Click
 * supplies the title text and the rows when printing.
 */
#include "trade/tbjdreportform.h"

TbjdreportForm* bjdreportForm = nullptr;

using namespace report;

TbjdreportForm::TbjdreportForm(QWidget* parent) : ReportForm(QStringLiteral("报价单"), QStringLiteral("QRLabel8"), parent) {
    Report& r = QuickRep1;
    r.pageSetup().orientation = Orientation::Portrait;
    r.pageSetup().margins = QMarginsF(10, 15, 10, 15);
    r.title().setHeight(16);
    r.title().addLabel(QStringLiteral("QRLabel8"), QRectF(0, 0, 190, 12), QString(), TextStyle{16, true}, Qt::AlignCenter);
    r.columnHeader().setHeight(8);
    r.detail().setHeight(7);
    // The widths 22, 22, 38, 27, 12, 18 and 51 add up to 190, the width of the title and the
    // footer, so widening one column means narrowing another.
    r.addColumns({{QStringLiteral("商品编号"), QStringLiteral("商品编号"), 22},
                  {QStringLiteral("商品类型"), QStringLiteral("商品类型"), 22},
                  {QStringLiteral("商品名称"), QStringLiteral("商品名称"), 38},
                  {QStringLiteral("商品型号"), QStringLiteral("商品型号"), 27},
                  {QStringLiteral("单位"), QStringLiteral("单位"), 12},
                  {QStringLiteral("单价"), QStringLiteral("单价"), 18, QString(), Qt::AlignRight | Qt::AlignVCenter},
                  {QStringLiteral("货品描述"), QStringLiteral("货品描述"), 51}});
    r.pageFooter().setHeight(10);
    r.pageFooter().addPageNumber(QStringLiteral("QRSysData1"), QRectF(0, 2, 190, 6), QStringLiteral("第 %1 页"));
}
