// Laying out a 1,000-row list (the goal: well under 0.1 s).
#include "data/connection.h"
#include "data/query.h"
#include "report/pagemodel.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void buildList(report::Report& r) {
    using namespace report;
    r.title().setHeight(20);
    r.title().addLabel("QRLabel12", QRectF(0, 0, 190, 12), "某公司货品档案", TextStyle(16, true), Qt::AlignCenter);
    r.columnHeader().setHeight(8);
    r.detail().setHeight(7);
    // The widths add up to 190, the width of the title label, and the rectangles in the summary
    // are worked out from them, so a changed width means moving those too.
    r.addColumns({{"序号", "序号", 15},
                  {"商品编号", "商品编号", 25},
                  {"商品名称", "商品名称", 50},
                  {"单位", "单位", 15},
                  {"数量", "数量", 25, "0.00"},
                  {"单价", "单价", 25, "0.0000"},
                  {"金额", "金额", 25, "0.00"},
                  {"日期", "日期", 10, "yyyy-mm-dd"}});
    r.summary().setHeight(10);
    // With the columns side by side from 0, the quantity starts at 15 + 25 + 50 + 15 = 105 and the
    // amount at 105 + 25 + 25 = 155, so each sum stands under its own column.
    r.summary().addExpression("QRExpr1", QRectF(105, 2, 25, 6), "sum([数量])", "0.00");
    r.summary().addExpression("QRExpr2", QRectF(155, 2, 25, 6), "sum([金额])", "0.00");
    r.pageFooter().setHeight(10);
    r.pageFooter().addPageNumber("QRSysData1", QRectF(0, 2, 190, 6), "第 %1 页 共 %2 页");
}

void BM_LayoutThousandRows(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.kvd");
    QFile(path).open(QIODevice::WriteOnly);  // an empty database file
    db::Connection connection;
    connection.open(path, "bench");
    // The amount is quantity times price (1.5 * 3.1416 = 4.7124). The day runs from 1 to 28 and
    // starts again: row 28 falls on 2025-01-28, row 29 on 2025-01-01.
    connection.exec(
        "create table t([序号] integer, [商品编号] text, [商品名称] text, [单位] text, [数量] real, [单价] real,"
        " [金额] real, [日期] text);"
        "with recursive c(i) as (select 1 union all select i + 1 from c where i < 1000)"
        " insert into t select i, 'SP' || i, '货品' || i, '个', i * 1.5, 3.1416, i * 4.7124,"
        " printf('2025-01-%02d', (i - 1) % 28 + 1) from c;");
    db::Query rows(connection, "select * from t");
    rows.open();

    report::Report r;
    buildList(r);
    // The query is opened and bound once, before the loop, so the timing covers the layout alone
    // and every iteration lays out the same rows.
    r.bindDataSet(&rows);
    int pages = 0;
    for (auto _ : state) {
        const report::Document document = report::layout(r);
        pages = document.pageCount();
        benchmark::DoNotOptimize(document.pages.data());
    }
    state.counters["pages"] = pages;
    state.counters["rows"] = rows.recordCount();
}
BENCHMARK(BM_LayoutThousandRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
