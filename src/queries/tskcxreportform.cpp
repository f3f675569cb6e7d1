/*
 * Describes the collection list as data and hands it to CombinedListReportForm at construction.
 * The widths go through px, so they can be written in units of 1/96 inch.
 */
#include "queries/tskcxreportform.h"

using report::px;

TskcxreportForm* skcxreportForm = nullptr;

namespace {
// px(80) stands for 80/96 inch, about 21.2 mm; the twelve columns add up to 1025 units, about 271
// mm. The three sums carry no caption of their own; the one text 合计： is given last.
CombinedListLayout reportLayout() {
    // 12-pixel type, the title in 21-pixel type; widths in 1/96 inch.
    return {QStringLiteral("收款查询单"), QStringLiteral("QRLabel13"), 12, report::TextStyle{9},
            report::TextStyle{16, true},
            {
        {QStringLiteral("收款日期"), QStringLiteral("收款日期"), px(80)},
        {QStringLiteral("凭证号"), QStringLiteral("凭证号"), px(90)},
        {QStringLiteral("商品编号"), QStringLiteral("商品编号"), px(80)},
        {QStringLiteral("商品名称"), QStringLiteral("商品名称"), px(120)},
        {QStringLiteral("商品型号"), QStringLiteral("商品型号"), px(100)},
        {QStringLiteral("单位"), QStringLiteral("单位"), px(45)},
        {QStringLiteral("总金额"), QStringLiteral("总金额"), px(70)},
        {QStringLiteral("已收金额"), QStringLiteral("已收金额"), px(70)},
        {QStringLiteral("未收金额"), QStringLiteral("未收金额"), px(70)},
        {QStringLiteral("销售单号"), QStringLiteral("销售单号"), px(75)},
        {QStringLiteral("客户名称"), QStringLiteral("客户名称"), px(150)},
        {QStringLiteral("业务员"), QStringLiteral("业务员"), px(75)}},
            {{QString(), QStringLiteral("总金额")}, {QString(), QStringLiteral("已收金额")}, {QString(), QStringLiteral("未收金额")}}, QStringLiteral("合计：")};
}
}  // namespace

TskcxreportForm::TskcxreportForm(QWidget* parent) : CombinedListReportForm(reportLayout(), parent) {}
