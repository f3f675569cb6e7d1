// The combined queries over three years of documents at 200 a day (500 goods, 50
// partners, 5 warehouses): from the condition window's OK to the filled grid, for one
// year and for three, beside the same rows read by one SQL statement on the raw handle
// (the floor). The counter ratio is program time ÷ floor time; peak_mb is the process's
// peak resident memory after the benchmark.
#include "benchdata.h"
#include "benchwindows.h"

#include "data/query.h"
#include "queries/cgzhcxform.h"
#include "queries/hwjczhcxform.h"
#include "queries/xscxtjform.h"
#include "queries/xszhcxform.h"
#include "ui/dateedit.h"

#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

void buildData() { bench::BuildDocuments(200, 1); }

// The windows for one benchmark, with the condition window confirmed for the period.
struct Windows : bench::ProgramWindows {
    QDate begin, end;
    Windows() : ProgramWindows(buildData) {
        modal.setCallback([this](QDialog* d) {
            if (d == xscxtjForm) {
                xscxtjForm->DateEdit1->setDate(begin);
                xscxtjForm->DateEdit2->setDate(end);
                xscxtjForm->BitBtn1->click();
            }
            return 0;
        });
    }
};

void combined(benchmark::State& state, CombinedQueryForm* (*window)(), int tab, const QString& dateColumn, int years) {
    Windows w;
    w.begin = QDate(2025, 12, 30).addYears(-years).addDays(1);
    w.end = QDate(2025, 12, 30);
    CombinedQueryForm* f = window();
    f->PrepareOpening();
    f->TabClick(tab);
    db::Query* list = f->listOfTab(tab);
    bench::Compare(state, [f] { f->BitBtn1Click(); }, [&] { bench::ReadRaw(list->sql(), dateColumn, w.begin, w.end); });
    bench::CountRowsAndMemory(state, list->recordCount());
}

CombinedQueryForm* sales() { return xszhcxForm; }
CombinedQueryForm* goodsFlow() { return hwjczhcxForm; }
CombinedQueryForm* purchase() { return cgzhcxForm; }

void SalesInvoicesOneYear(benchmark::State& s) { combined(s, sales, 2, "销售日期", 1); }
void GoodsReceiptsOneYear(benchmark::State& s) { combined(s, goodsFlow, 1, "入库日期", 1); }
void PurchaseReceiptsOneYear(benchmark::State& s) { combined(s, purchase, 3, "入库日期", 1); }
void SalesInvoicesThreeYears(benchmark::State& s) { combined(s, sales, 2, "销售日期", 3); }
BENCHMARK(SalesInvoicesOneYear)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(GoodsReceiptsOneYear)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(PurchaseReceiptsOneYear)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(SalesInvoicesThreeYears)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
