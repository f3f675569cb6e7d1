// The combined queries over three years of documents at 200 a day (500 goods, 50
// partners, 5 warehouses): from the condition window's OK to the filled grid, for one
// year and for three, beside the same rows read by one SQL statement on the raw handle
// (the floor). The counter ratio is program time ÷ floor time; peak_mb is the process's
// peak resident memory after the benchmark.
#include "benchdata.h"

#include "app/registry.h"
#include "data/query.h"
#include "queries/cgzhcxform.h"
#include "queries/hwjczhcxform.h"
#include "queries/xscxtjform.h"
#include "queries/xszhcxform.h"
#include "shell/loginform.h"
#include "support/programfixture.h"
#include "support/scriptedui.h"
#include "ui/dateedit.h"

#include <QPushButton>

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

namespace {

struct Program {
    testing_support::TemporaryProgramFolder folder;
    Program() { bench::BuildDocuments(200, 1); }
};

Program& program() {
    static Program p;
    return p;
}

// The windows for one benchmark, with the condition window confirmed for the period.
struct Windows {
    testing_support::ScriptedMessages messages;
    testing_support::ModalHook modal;
    std::unique_ptr<app::WindowRegistry> windows;
    QDate begin, end;
    Windows() {
        program();
        windows = std::make_unique<app::WindowRegistry>();
        LoginForm->FOperatorName = QStringLiteral("超级用户");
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

using Clock = std::chrono::steady_clock;

// The list's rows read by its own text, ordered by date in SQL, every cell touched.
void readRaw(const QString& sql, const QString& dateColumn, const QDate& begin, const QDate& end) {
    const QByteArray text = (sql + " order by [" + dateColumn + "]").toUtf8();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db::mainADOC().handle(), text.constData(), int(text.size()), &s, nullptr);
    const QByteArray b = begin.toString("yyyy-MM-dd").toUtf8(), e = end.toString("yyyy-MM-dd").toUtf8();
    sqlite3_bind_text(s, sqlite3_bind_parameter_index(s, ":sBeginTime"), b.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(s, sqlite3_bind_parameter_index(s, ":sEndTime"), e.constData(), -1, SQLITE_TRANSIENT);
    double sum = 0;
    const int columns = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c)
            sum += sqlite3_column_type(s, c) == SQLITE_TEXT ? double(sqlite3_column_bytes(s, c)) : sqlite3_column_double(s, c);
    benchmark::DoNotOptimize(sum);
    sqlite3_finalize(s);
}

void combined(benchmark::State& state, CombinedQueryForm* (*window)(), int tab, const QString& dateColumn, int years) {
    Windows w;
    w.begin = QDate(2025, 12, 30).addYears(-years).addDays(1);
    w.end = QDate(2025, 12, 30);
    CombinedQueryForm* f = window();
    f->PrepareOpening();
    f->TabClick(tab);
    db::Query* list = f->listOfTab(tab);
    double programSeconds = 0, floorSeconds = 0;
    int rows = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        f->BitBtn1Click();
        const auto middle = Clock::now();
        readRaw(list->sql(), dateColumn, w.begin, w.end);
        const auto done = Clock::now();
        const double p = std::chrono::duration<double>(middle - start).count();
        programSeconds += p;
        floorSeconds += std::chrono::duration<double>(done - middle).count();
        state.SetIterationTime(p);
        rows = list->recordCount();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["rows"] = rows;
    state.counters["floor_ms"] = floorSeconds * 1000 / double(state.iterations());
    state.counters["ratio"] = floorSeconds > 0 ? programSeconds / floorSeconds : 0;
    state.counters["peak_mb"] = double(usage.ru_maxrss) / 1024;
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
