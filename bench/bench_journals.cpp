// The stock journals and the goods and sales reports over three years of data, each
// from the operator's request to the filled scratch table, and beside it in the same
// iteration the same figures computed by one hand-written SQL statement (the floor).
// The counter ratio is program time ÷ floor time; the floor writes the scratch table
// and commits as the program does, and compute_ratio compares with the floor that only
// computes the same figures.
//
// Three ledgers of 500 goods in 5 warehouses over 3 years: dense (every goods item moves
// every day: 2.7 million rows), stored in date order as the postings write it or in
// goods order, and sparse (a fifth of the goods move each day); 50 documents a day of 5
// lines in each document table. Each has its planner statistics, as compaction leaves
// them.
#include "benchdata.h"
#include "benchwindows.h"

#include "app/registry.h"
#include "data/query.h"
#include "data/transaction.h"
#include "os/programfolder.h"
#include "reports/hwjcrbbform.h"
#include "reports/hwjcybbform.h"
#include "reports/stockjournal.h"
#include "reports/xshkrbbform.h"
#include "reports/xshkybbform.h"
#include "shell/loginform.h"
#include "support/programfixture.h"
#include "support/scriptedui.h"
#include "ui/dateedit.h"

#include <QLineEdit>

#include <functional>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

using namespace bench;

const QDate kDay(2025, 6, 15);  // the day of the daily windows, late in the ledger

// The two program folders, built once for the run; the main connection points at one
// of them at a time.
struct Programs {
    std::unique_ptr<testing_support::TemporaryProgramFolder> dense, denseByGoods, sparse;

    Programs() {
        sparse = std::make_unique<testing_support::TemporaryProgramFolder>();
        BuildStockData(false);
        db::refreshStatistics(db::mainADOC());
        denseByGoods = std::make_unique<testing_support::TemporaryProgramFolder>();
        BuildStockData(true, LedgerOrder::ByGoods);
        db::refreshStatistics(db::mainADOC());
        dense = std::make_unique<testing_support::TemporaryProgramFolder>();
        BuildStockData(true);
        BuildDocuments(50, 5);  // 50 documents a day of 5 lines
        db::refreshStatistics(db::mainADOC());
    }
    void use(const testing_support::TemporaryProgramFolder& folder) {
        if (db::mainADOC().isOpen() && db::mainADOC().path() == folder.file("data/mbx.kvd")) return;
        db::mainADOC().close();
        os::setProgramFolder(folder.path());
        db::configureMainADOC();
    }
};

Programs& programs() {
    static Programs p;
    return p;
}

// The program's windows over the dense folder, for one benchmark (they go before the
// application does).
struct Windows {
    testing_support::ScriptedMessages messages;
    std::unique_ptr<app::WindowRegistry> windows;
    Windows() {
        Programs& p = programs();
        p.use(*p.dense);
        windows = std::make_unique<app::WindowRegistry>();
        LoginForm->FOperatorName = QStringLiteral("超级用户");
    }
};

// ---- Stock journals ----------------------------------------------------------------

// The journal's figures for all warehouses in one statement: per triple the sums of
// the period, the first row's code and unit, the price, and the opening summed over the
// warehouses (first row of the period, else latest row before it).
const QString kJournalInsert = QStringLiteral(
    "insert into [临时库存记帐单] ([商品编号],[商品类型],[商品名称],[商品型号],[单位],[单价],[期初库存],[期初库存金额],"
    "[本期入库],[本期出库],[本期借出],[本期归还],[本期调出],[本期调入],[本期退库],[期末库存],[期末库存金额]) ");
const QString kJournalFloor = QStringLiteral(
    "select l.[商品编号], g.t, g.n, g.m, l.[单位], g.p, g.o, g.o*g.p, g.a1, g.a2, g.a3, g.a4, g.a5, g.a6, g.a7, g.o+g.net, "
    "(g.o+g.net)*g.p from (select s.*, (select [进货价格] from [货品档案] f where f.[商品类型]=s.t and f.[商品名称]=s.n and "
    "f.[商品型号]=s.m) p, (select sum(coalesce((select x.[期初库存] from [仓库清单] x where x.[商品类型]=s.t and "
    "x.[商品名称]=s.n and x.[商品型号]=s.m and x.[存放仓库]=w.[仓库名称] and x.[日期]>=:b and x.[日期]<:e order by x.[日期] "
    "limit 1), (select x.[库存数量] from [仓库清单] x where x.[商品类型]=s.t and x.[商品名称]=s.n and x.[商品型号]=s.m and "
    "x.[存放仓库]=w.[仓库名称] and x.[日期]<:b order by x.[日期] desc limit 1), 0)) from [仓库设置] w) o from "
    "(select min(rowid) f, [商品类型] t, [商品名称] n, [商品型号] m, sum([本期入库]) a1, sum([本期出库]) a2, "
    "sum([本期借出]) a3, sum([本期归还]) a4, sum([本期调出]) a5, sum([本期调入]) a6, sum([本期退库]) a7, "
    "sum([本期入库]-[本期出库]+[本期退库]+[本期调入]-[本期调出]-[本期借出]+[本期归还]) net from [仓库清单] "
    "where [日期]>=:b and [日期]<:e group by t, n, m) s) g join [仓库清单] l on l.rowid=g.f order by g.f");

enum class Ledger { Sparse, Dense, DenseByGoods };

void journal(benchmark::State& state, Ledger ledger, QDate begin, QDate end) {
    Programs& p = programs();
    p.use(ledger == Ledger::Sparse ? *p.sparse : ledger == Ledger::Dense ? *p.dense : *p.denseByGoods);
    StockJournalRequest request{begin, end, 2, QString(), 1};
    bench::Compare(
        state, [&] { FillStockJournal(request); },
        [&] {
            db::Transaction t;
            db::Query("delete from [临时库存记帐单]").execSQL();
            db::Query floor(kJournalInsert + kJournalFloor);
            floor.setParam("b", begin);
            floor.setParam("e", end);
            floor.execSQL();
            t.commit();
        },
        [&] { bench::ReadAll(kJournalFloor, {{"b", begin}, {"e", end}}); });
}

const QDate kMonth(2025, 6, 1);
void StockDailyJournalSparse(benchmark::State& state) { journal(state, Ledger::Sparse, kDay, kDay.addDays(1)); }
void StockDailyJournalDense(benchmark::State& state) { journal(state, Ledger::Dense, kDay, kDay.addDays(1)); }
void StockDailyJournalDenseByGoods(benchmark::State& state) { journal(state, Ledger::DenseByGoods, kDay, kDay.addDays(1)); }
void StockMonthlyJournalSparse(benchmark::State& state) { journal(state, Ledger::Sparse, kMonth, kMonth.addMonths(1)); }
void StockMonthlyJournalDense(benchmark::State& state) { journal(state, Ledger::Dense, kMonth, kMonth.addMonths(1)); }
void StockMonthlyJournalDenseByGoods(benchmark::State& state) {
    journal(state, Ledger::DenseByGoods, kMonth, kMonth.addMonths(1));
}
BENCHMARK(StockDailyJournalSparse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(StockDailyJournalDense)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(StockDailyJournalDenseByGoods)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(StockMonthlyJournalSparse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(StockMonthlyJournalDense)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(StockMonthlyJournalDenseByGoods)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- Goods and sales reports -------------------------------------------------------

// A goods scratch table of the month's lines per triple, the first line's code and unit
// carried; with a day, the day's sums come before the month's. Written into the scratch
// table and committed, or (compute) only stepped through.
void reportFloor(const QString& scratch, const QString& source, const QString& dateColumn, const QStringList& values,
                 const std::optional<QDate>& day, const QDate& begin, const QDate& end, bool compute) {
    QStringList sums, picked;
    if (day)
        for (const QString& v : values)
            sums << QString("sum(case when [%1]=:d then [%2] else 0 end) c%3").arg(dateColumn, v).arg(sums.size());
    for (const QString& v : values) sums << QString("sum([%1]) c%2").arg(v).arg(sums.size());
    for (int i = 0; i < sums.size(); ++i) picked << QString("g.c%1").arg(i);
    const QString select = QString("select l.[商品编号], g.t, g.n, g.m, l.[单位], %1 from (select %2, min(rowid) f, "
                                   "[商品类型] t, [商品名称] n, [商品型号] m from [%3] where [%4]>=:b and [%4]<:e group by t, n, m) "
                                   "g join [%3] l on l.rowid=g.f order by g.f")
                               .arg(picked.join(','), sums.join(','), source, dateColumn);
    if (compute) {
        QHash<QString, QVariant> params{{"b", begin}, {"e", end}};
        if (day) params.insert("d", *day);
        bench::ReadAll(select, params);
        return;
    }
    db::Transaction t;
    db::Query("delete from [" + scratch + "]").execSQL();
    db::Query floor("insert into [" + scratch + "] " + select);
    floor.setParam("b", begin);
    floor.setParam("e", end);
    if (day) floor.setParam("d", *day);
    floor.execSQL();
    t.commit();
}

const QDate kMonthBegin(2025, 6, 1), kMonthEnd(2025, 7, 1);

// One report window: its period set once, then each iteration chooses the first kind
// afresh (which computes it); the floor fills the same scratch table.
void report(benchmark::State& state, const std::function<void()>& setPeriod, const std::function<void()>& run,
            const char* scratch, const char* source, const char* dateColumn, bool daily) {
    Windows w;
    setPeriod();
    const std::optional<QDate> day = daily ? std::optional<QDate>(kDay) : std::nullopt;
    const auto floor = [&](bool compute) {
        reportFloor(scratch, source, dateColumn, {"数量", "金额"}, day, kMonthBegin, kMonthEnd, compute);
    };
    bench::Compare(state, run, [&] { floor(false); }, [&] { floor(true); });
}

void setMonth(QLineEdit* year, QLineEdit* month) {
    year->setText("2025");
    month->setText("6");
}

void GoodsInDailyReport(benchmark::State& state) {
    report(
        state, [] { hwjcrbbForm->DateEdit1->setDate(kDay); },
        [] {
            hwjcrbbForm->ResetChoices();
            hwjcrbbForm->Panel8Click();
        },
        "入库单日报表临时表", "货品入库单", "入库日期", true);
}
void GoodsInMonthlyReport(benchmark::State& state) {
    report(
        state, [] { setMonth(hwjcybbForm->Edit1, hwjcybbForm->Edit2); },
        [] {
            hwjcybbForm->ResetChoices();
            hwjcybbForm->Panel8Click();
        },
        "入库单月报表临时表", "货品入库单", "入库日期", false);
}
void SalesDailyReport(benchmark::State& state) {
    report(
        state, [] { xshkrbbForm->DateEdit1->setDate(kDay); },
        [] {
            xshkrbbForm->ResetKind();
            xshkrbbForm->PanelClick(1);
        },
        "商品销售日报表临时表", "销售开单", "销售日期", true);
}
void SalesMonthlyReport(benchmark::State& state) {
    report(
        state, [] { setMonth(xshkybbForm->Edit1, xshkybbForm->Edit2); },
        [] {
            xshkybbForm->ResetKind();
            xshkybbForm->PanelClick(1);
        },
        "商品销售月报表临时表", "销售开单", "销售日期", false);
}
BENCHMARK(GoodsInDailyReport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(GoodsInMonthlyReport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(SalesDailyReport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(SalesMonthlyReport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
