// Reading one year out of three years of documents: the money-flow combined query from
// its condition window's OK to the filled grid painted once, and the goods-document and
// money-document browsers' period refresh (the period list read again, sorted, and its
// first document loaded), each beside the same list rows read by one SQL statement on
// the raw handle (the floor); the money-flow query also beside the same rows handed
// over a row at a time (by_rows_floor_ms, by_rows_ratio). Goods documents: 200 a day with one line each (500 goods,
// 50 partners, 5 warehouses); money documents: 50 a day over the six kinds, two lines
// each where a kind names items.
#include "benchdata.h"
#include "benchwindows.h"

#include "browse/qlglcxxgdyform.h"
#include "browse/xsddcxkinds.h"
#include "browse/xsddcxxgdyform.h"
#include "data/query.h"
#include "queries/qlcxtjform.h"
#include "queries/qlglzhcxform.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"

#include <QCoreApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

const QDate kEnd(2025, 12, 30);  // the last day of the documents
const QDate kBegin = kEnd.addYears(-1).addDays(1);

void buildData() {
    bench::BuildDocuments(200, 1);
    bench::BuildMoneyDocuments(50, 2);
}

using Windows = bench::ProgramWindows;

// The condition window filled in for the year, with no other condition, and painted as
// the operator sees it; timed from its OK to the grid painted once with the list.
void MoneyQuery(benchmark::State& state, int tab) {
    Windows w(buildData);
    w.modal.setCallback([](QDialog* d) {
        if (d == qlcxtjForm) {
            qlcxtjForm->DateEdit1->setDate(kBegin);
            qlcxtjForm->DateEdit2->setDate(kEnd);
            QCoreApplication::processEvents();
            bench::TimedPartStart() = std::chrono::steady_clock::now();
            qlcxtjForm->BitBtn1->click();
        }
        return 0;
    });
    qlglzhcxForm->PrepareOpen();
    qlglzhcxForm->PanelClick(tab);
    db::Query* list = qlglzhcxForm->listOf(tab);
    const auto program = [] {
        qlglzhcxForm->BitBtn1Click();
        benchmark::DoNotOptimize(qlglzhcxForm->DBGrid1->viewport()->grab());
    };
    const auto floor = [list] { bench::ReadRaw(list->sql(), QStringLiteral("录单日期"), kBegin, kEnd); };
    // Once untimed: the pages read and the windows' first paint are not the program's
    // cost alone, while the floor that follows would find them ready.
    // Beside it, the cheapest read of the same rows: each row handed over in one call.
    const auto rowFloor = [list] {
        bench::ReadAllByRows(list->sql(), {{"sBeginTime", kBegin.toString("yyyy-MM-dd")}, {"sEndTime", kEnd.toString("yyyy-MM-dd")}});
    };
    program();
    floor();
    rowFloor();
    bench::Compare(state, program, floor, rowFloor, "by_rows");
    bench::CountRowsAndMemory(state, list->recordCount());
}

// The browser of the selector's button, with the year in its date fields; each
// iteration runs what a change of date runs.
void GoodsBrowser(benchmark::State& state, int button) {
    Windows w(buildData);
    TxsddcxxgdyForm* f = xsddcxxgdyForm;
    for (const browse::GoodsBrowseButton& b : browse::GoodsBrowseButtons())
        if (b.button == button) f->OpenKind(b, false);
    f->DateEdit1->setDate(kBegin);
    f->DateEdit2->setDate(kEnd);
    db::Query& list = f->periodList(f->FDocKind);
    bench::Compare(state, [f] { f->DateEdit1Change(); },
                   [&list] { bench::ReadRaw(list.sql(), QStringLiteral("凭证号"), kBegin, kEnd); });
    bench::CountRowsAndMemory(state, list.recordCount());
}

void MoneyBrowser(benchmark::State& state, int kind) {
    Windows w(buildData);
    TqlglcxxgdyForm* f = qlglcxxgdyForm;
    f->PrepareForKind(kind);
    f->DateEdit1->setDate(kBegin);
    f->DateEdit2->setDate(kEnd);
    db::Query& list = f->periodList(kind);
    bench::Compare(state, [f] { f->DateEdit1Change(); },
                   [&list] { bench::ReadRaw(list.sql(), QStringLiteral("单据编号"), kBegin, kEnd); });
    bench::CountRowsAndMemory(state, list.recordCount());
}

void ExpensesQueryOneYear(benchmark::State& s) { MoneyQuery(s, 1); }
void BankSettlementsQueryOneYear(benchmark::State& s) { MoneyQuery(s, 5); }
void SalesInvoicesBrowserOneYear(benchmark::State& s) { GoodsBrowser(s, 15); }
void GoodsReceiptsBrowserOneYear(benchmark::State& s) { GoodsBrowser(s, 7); }
void ExpensesBrowserOneYear(benchmark::State& s) { MoneyBrowser(s, 1); }
BENCHMARK(ExpensesQueryOneYear)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BankSettlementsQueryOneYear)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(SalesInvoicesBrowserOneYear)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(GoodsReceiptsBrowserOneYear)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(ExpensesBrowserOneYear)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
