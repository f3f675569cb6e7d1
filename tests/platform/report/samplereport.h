#pragma once
// A list report as the report windows build them: a title with one header value, five
// boxed columns, two sums and "n of N" page numbers; and a temporary table of rows.
#include "data/query.h"
#include "report/report.h"

#include <memory>

namespace report_testing {

// Band heights, millimetres.
constexpr double kTitle = 20, kHeader = 8, kDetail = 7, kSummary = 10, kFooter = 10;
inline const QStringList kHeadings{"序号", "商品名称", "数量", "金额", "日期"};

inline void buildListReport(report::Report& r) {
    using namespace report;
    r.pageSetup().orientation = Orientation::Portrait;
    r.pageSetup().margins = QMarginsF(10, 15, 10, 15);
    r.title().setHeight(kTitle);
    r.title().addLabel("QRLabel12", QRectF(0, 0, 190, 12), "标题", TextStyle{16, true}, Qt::AlignCenter);
    r.title().addLabel("", QRectF(0, 13, 25, 6), "入库日期：");
    r.title().addLabel("QRLabel18", QRectF(25, 13, 40, 6), "");
    r.columnHeader().setHeight(kHeader);
    r.detail().setHeight(kDetail);
    r.addColumns({{"序号", "序号", 20},
                  {"商品名称", "商品名称", 70},
                  {"数量", "数量", 30, "0.00", Qt::AlignRight | Qt::AlignVCenter},
                  {"金额", "金额", 40, "0.00", Qt::AlignRight | Qt::AlignVCenter},
                  {"日期", "日期", 30, "yyyy-mm-dd"}});
    r.summary().setHeight(kSummary);
    r.summary().addShape("", QRectF(0, 0, 190, kSummary), Shape::Form::Rectangle);
    r.summary().addLabel("", QRectF(60, 2, 30, 6), "数量合计：");
    r.summary().addExpression("QRExpr1", QRectF(90, 2, 30, 6), "sum([数量])", "0.00");
    r.summary().addLabel("", QRectF(120, 2, 30, 6), "金额合计：");
    r.summary().addExpression("QRExpr2", QRectF(150, 2, 40, 6), "sum([金额])", "0.00");
    r.pageFooter().setHeight(kFooter);
    r.pageFooter().addPageNumber("QRSysData1", QRectF(0, 2, 190, 6), "第 %1 页 共 %2 页");
}

// A temporary table t of n rows on mainADOC: 序号 i, 商品名称 "货品i", 数量 i × 1.5,
// 金额 i × 10.125, 日期 in January 2025; and an open query over it in 序号 order.
inline std::unique_ptr<db::Query> makeRows(int n) {
    db::Query("drop table if exists temp.t").execSQL();
    db::Query("create temp table t([序号] integer, [商品名称] text, [数量] real, [金额] real, [日期] text)").execSQL();
    db::Query fill(
        "with recursive c(i) as (select 1 union all select i + 1 from c where i < :n) "
        "insert into t select i, '货品' || i, i * 1.5, i * 10.125, printf('2025-01-%02d', (i - 1) % 28 + 1) from c");
    fill.setParam("n", n);
    if (n > 0) fill.execSQL();
    auto rows = std::make_unique<db::Query>("select * from t order by [序号]");
    rows->open();
    return rows;
}

}  // namespace report_testing
