/*
 * Builds a portrait list report in its constructor, one column per printed opening-stock field;
 * nothing is read from the database here.
 */
#include "masterfiles/tqckcreportform.h"

#include "masterfiles/listreport.h"

TqckcreportForm* qckcreportForm = nullptr;

TqckcreportForm::TqckcreportForm(QWidget* parent)
    : report::ReportForm(QStringLiteral("期初库存报表"), QStringLiteral("QRLabel14"), parent) {
    // The eight widths add up to 190 (22+24+28+24+14+22+30+26), so widening one column means
    // narrowing another. Only the quantity carries a number format and right alignment, which
    // keeps its decimals in line.
    BuildMasterListReport(QuickRep1, report::Orientation::Portrait, QStringLiteral("QRLabel14"),
                          {{QStringLiteral("商品编号"), QStringLiteral("商品编号"), 22},
                           {QStringLiteral("商品类型"), QStringLiteral("商品类型"), 24},
                           {QStringLiteral("商品名称"), QStringLiteral("商品名称"), 28},
                           {QStringLiteral("商品型号"), QStringLiteral("商品型号"), 24},
                           {QStringLiteral("单位"), QStringLiteral("单位"), 14},
                           {QStringLiteral("仓库编号"), QStringLiteral("仓库编号"), 22},
                           {QStringLiteral("存放仓库"), QStringLiteral("存放仓库"), 30},
                           {QStringLiteral("期初库存"), QStringLiteral("期初库存"), 26, QStringLiteral("0.00"),
                            Qt::AlignRight | Qt::AlignVCenter}});
}
