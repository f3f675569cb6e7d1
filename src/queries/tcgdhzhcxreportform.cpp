/*
 * Describes the purchase order list as data: title, twelve columns and two sums. The constructor
 * passes that description to CombinedListReportForm and adds no behaviour of its own.
 */
#include "queries/tcgdhzhcxreportform.h"

TcgdhzhcxreportForm* cgdhzhcxreportForm = nullptr;

namespace {
// Each column gives heading, field name and width. The widths add up to 267.3 mm, more than the
// 210 mm of an upright A4 sheet, so check the room left on the page before widening one.
CombinedListLayout reportLayout() {
    // Widths in millimetres.
    return {QStringLiteral("采购订单查询表"), QStringLiteral("QRLabel15"), 10, report::TextStyle{9},
            report::TextStyle{16, true},
            {
             {QStringLiteral("订货日期"), QStringLiteral("订货日期"), 21.2},
             {QStringLiteral("凭证号"), QStringLiteral("凭证号"), 23.8},
             {QStringLiteral("商品编号"), QStringLiteral("商品编号"), 21.2},
             {QStringLiteral("商品名称"), QStringLiteral("商品名称"), 34.4},
             {QStringLiteral("商品型号"), QStringLiteral("商品型号"), 26.5},
             {QStringLiteral("单位"), QStringLiteral("单位"), 11.9},
             {QStringLiteral("数量"), QStringLiteral("数量"), 15.9},
             {QStringLiteral("单价"), QStringLiteral("单价"), 15.9},
             {QStringLiteral("金额"), QStringLiteral("金额"), 18.5},
             {QStringLiteral("客户名称"), QStringLiteral("客户名称"), 37.0},
             {QStringLiteral("采购员"), QStringLiteral("采购员"), 19.8},
             {QStringLiteral("交货日期"), QStringLiteral("交货日期"), 21.2}},
            {{QStringLiteral("数量合计："), QStringLiteral("数量")}, {QStringLiteral("金额合计："), QStringLiteral("金额")}},
            QString()};
}
}  // namespace

TcgdhzhcxreportForm::TcgdhzhcxreportForm(QWidget* parent) : CombinedListReportForm(reportLayout(), parent) {}
