// The combined queries over three years of documents at 200 a day (500 goods, 50
// partners, 5 warehouses): from the condition window's OK to the filled grid painted
// once, for one year and for three, beside the same rows read by one SQL statement on
// the raw handle (the floor). The counter ratio is program time ÷ floor time; peak_mb
// is the process's peak resident memory after the benchmark. A query of the list's text,
// opened once before the timed runs, measures the data layer's own memory: values_mb is
// what the values take (8 bytes a number, a text's or blob's bytes), query_peak_mb the
// resident memory its opening and sort add at their peak, query_held_mb what stays held.
#include "benchdata.h"
#include "benchwindows.h"

#include "data/query.h"
#include "queries/cgzhcxform.h"
#include "queries/hwjczhcxform.h"
#include "queries/xscxtjform.h"
#include "queries/xszhcxform.h"
#include "ui/datagrid.h"
#include "ui/dateedit.h"

#include <QPushButton>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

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

// A line of /proc/self/status in MB ("VmRSS", "VmHWM").
double statusMb(const char* key) {
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(key) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, prefix.size(), prefix) == 0) return std::stod(line.substr(prefix.size())) / 1024;
    return 0;
}

// Starts the peak resident memory over from the present.
void resetPeak() {
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

// The bytes of the values of a period list's rows, read by its text on the raw handle.
double valueBytes(const QString& sql, const QDate& begin, const QDate& end) {
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db::mainADOC().handle(), text.constData(), int(text.size()), &s, nullptr);
    const QByteArray b = begin.toString("yyyy-MM-dd").toUtf8(), e = end.toString("yyyy-MM-dd").toUtf8();
    sqlite3_bind_text(s, sqlite3_bind_parameter_index(s, ":sBeginTime"), b.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(s, sqlite3_bind_parameter_index(s, ":sEndTime"), e.constData(), -1, SQLITE_TRANSIENT);
    double bytes = 0;
    const int columns = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c) {
            const int type = sqlite3_column_type(s, c);
            bytes += type == SQLITE_TEXT || type == SQLITE_BLOB ? sqlite3_column_bytes(s, c) : type == SQLITE_NULL ? 0 : 8;
        }
    sqlite3_finalize(s);
    return bytes;
}

void combined(benchmark::State& state, CombinedQueryForm* (*window)(), int tab, const QString& dateColumn, int years) {
    Windows w;
    w.begin = QDate(2025, 12, 30).addYears(-years).addDays(1);
    w.end = QDate(2025, 12, 30);
    CombinedQueryForm* f = window();
    f->PrepareOpening();
    f->TabClick(tab);
    db::Query* list = f->listOfTab(tab);
    // The operator waits for the grid to show its first rows: it is painted once.
    const auto program = [f] {
        f->BitBtn1Click();
        benchmark::DoNotOptimize(f->DBGrid1->viewport()->grab());
    };
    // One untimed run first: it reads the pages that the program and the floor then find
    // in the cache alike, and the caches of the run are filled before memory is measured
    // on a query of the list's text opened for the first time.
    program();
    list->close();
    double peak = 0, held = 0;
    {
        db::Query probe(list->sql());
        for (auto p = list->params().cbegin(); p != list->params().cend(); ++p) probe.setParam(p.key(), p.value());
        malloc_trim(0);
        const double before = statusMb("VmRSS");
        resetPeak();
        probe.open();
        probe.setSort("[" + dateColumn + "]");
        peak = statusMb("VmHWM") - before;
        held = statusMb("VmRSS") - before;
    }
    bench::Compare(state, program, [&] { bench::ReadRaw(list->sql(), dateColumn, w.begin, w.end); });
    bench::CountRowsAndMemory(state, list->recordCount());
    state.counters["query_peak_mb"] = peak;
    state.counters["query_held_mb"] = held;
    state.counters["values_mb"] = valueBytes(list->sql(), w.begin, w.end) / (1024 * 1024);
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
