/*
 * Describes the sales invoice list as data: title, twelve columns and two sums.
 * CombinedListReportForm receives it at construction, and the class adds nothing further.
 */
#include "queries/txskdcxreportform.h"

using report::px;

TxskdcxreportForm* xskdcxreportForm = nullptr;

namespace {
// The columns add up to 1043 units of 1/96 inch, about 276 mm. 收货地址 takes the largest share with
// 148, so it has the most to give when another column needs room. Here each sum has its own
// caption and the last text stays empty.
CombinedListLayout reportLayout() {
    // 12-pixel type, the title in 21-pixel type; widths in 1/96 inch.
    return {QStringLiteral("销售开单查询"), QStringLiteral("QRLabel13"), 10, report::TextStyle{9},
            report::TextStyle{16, true},
            {
        {QStringLiteral("销售日期"), QStringLiteral("销售日期"), px(80)},
        {QStringLiteral("凭证号"), QStringLiteral("凭证号"), px(90)},
        {QStringLiteral("商品编号"), QStringLiteral("商品编号"), px(80)},
        {QStringLiteral("商品名称"), QStringLiteral("商品名称"), px(110)},
        {QStringLiteral("商品型号"), QStringLiteral("商品型号"), px(90)},
        {QStringLiteral("单位"), QStringLiteral("单位"), px(45)},
        {QStringLiteral("数量"), QStringLiteral("数量"), px(60)},
        {QStringLiteral("单价"), QStringLiteral("单价"), px(65)},
        {QStringLiteral("金额"), QStringLiteral("金额"), px(75)},
        {QStringLiteral("客户名称"), QStringLiteral("客户名称"), px(130)},
        {QStringLiteral("业务员"), QStringLiteral("业务员"), px(70)},
        {QStringLiteral("收货地址"), QStringLiteral("收货地址"), px(148)}},
            {{QStringLiteral("数量合计："), QStringLiteral("数量")}, {QStringLiteral("金额合计："), QStringLiteral("金额")}}, QString()};
}
}  // namespace

TxskdcxreportForm::TxskdcxreportForm(QWidget* parent) : CombinedListReportForm(reportLayout(), parent) {}
