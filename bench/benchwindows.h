#pragma once
// What the window benchmarks share: the program's windows over a program folder built
// once, a list's rows read by its own SQL text on the raw handle (the floor), and the
// program and the floor timed side by side.
#include "app/registry.h"
#include "data/query.h"
#include "shell/loginform.h"
#include "support/programfixture.h"
#include "support/scriptedui.h"

#include <QDate>
#include <QHash>
#include <QVariant>
#include <QString>

#include <chrono>
#include <functional>
#include <string>
#include <memory>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

namespace bench {

// The program's windows for one benchmark, the superuser logged in, over a program
// folder whose data build writes on the first use in the process.
struct ProgramWindows {
    testing_support::ScriptedMessages messages;
    testing_support::ModalHook modal;
    std::unique_ptr<app::WindowRegistry> windows;
    explicit ProgramWindows(void (*build)()) {
        struct Folder {
            testing_support::TemporaryProgramFolder folder;
            explicit Folder(void (*build)()) { build(); }
        };
        static const Folder folder(build);
        windows = std::make_unique<app::WindowRegistry>();
        LoginForm->FOperatorName = QStringLiteral("超级用户");
    }
};


// Where the timed part of a program's step starts. A step that first fills in a dialog
// it opens (as the operator would, before the wait begins) sets it to the moment of the
// dialog's OK; otherwise the whole step is timed.
inline std::chrono::steady_clock::time_point& TimedPartStart() {
    static std::chrono::steady_clock::time_point start;
    return start;
}

// Runs the program's step and then the floor in each iteration; the iteration's time
// is the program's. Counters: floor_ms and ratio (program time ÷ floor time). A floor
// that writes what the program writes may come with one that only computes the same
// figures: compute_floor_ms and compute_ratio, so that the cost of writing shows; a second
// floor of another kind names its counters by computeName.
inline void Compare(benchmark::State& state, const std::function<void()>& program, const std::function<void()>& floor,
                    const std::function<void()>& computeFloor = {}, const std::string& computeName = "compute") {
    using Clock = std::chrono::steady_clock;
    double programSeconds = 0, floorSeconds = 0, computeSeconds = 0;
    for (auto _ : state) {
        TimedPartStart() = Clock::now();
        program();
        const auto middle = Clock::now();
        floor();
        const auto done = Clock::now();
        if (computeFloor) {
            computeFloor();
            computeSeconds += std::chrono::duration<double>(Clock::now() - done).count();
        }
        const double p = std::chrono::duration<double>(middle - TimedPartStart()).count();
        programSeconds += p;
        floorSeconds += std::chrono::duration<double>(done - middle).count();
        state.SetIterationTime(p);
    }
    state.counters["floor_ms"] = floorSeconds * 1000 / double(state.iterations());
    state.counters["ratio"] = floorSeconds > 0 ? programSeconds / floorSeconds : 0;
    if (computeFloor) {
        state.counters[computeName + "_floor_ms"] = computeSeconds * 1000 / double(state.iterations());
        state.counters[computeName + "_ratio"] = computeSeconds > 0 ? programSeconds / computeSeconds : 0;
    }
}

// Steps through every row of a select and touches every cell: the cost of computing
// the rows without keeping them.
inline void ReadAll(const QString& sql, const QHash<QString, QVariant>& params) {
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db::mainADOC().handle(), text.constData(), int(text.size()), &s, nullptr);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        db::bindValue(s, sqlite3_bind_parameter_index(s, (':' + it.key()).toUtf8().constData()), it.value());
    double sum = 0;
    const int columns = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c)
            sum += sqlite3_column_type(s, c) == SQLITE_TEXT ? double(sqlite3_column_bytes(s, c)) : sqlite3_column_double(s, c);
    benchmark::DoNotOptimize(sum);
    sqlite3_finalize(s);
}

// The same rows as ReadAll, handed over a row at a time by a function the statement calls
// with the row's values (as a single-table list is read): no call into the statement per
// value. The rows come in the order the select reads them.
inline void ReadAllByRows(const QString& sql, const QHash<QString, QVariant>& params) {
    static double sum = 0;
    sqlite3* handle = db::mainADOC().handle();
    static sqlite3* registered = nullptr;
    if (registered != handle) {
        registered = handle;
        sqlite3_create_function_v2(
            handle, "__floor_row", -1, SQLITE_UTF8, nullptr,
            [](sqlite3_context*, int count, sqlite3_value** values) {
                for (int c = 0; c < count; ++c)
                    sum += sqlite3_value_type(values[c]) == SQLITE_TEXT ? double(sqlite3_value_bytes(values[c]))
                                                                        : sqlite3_value_double(values[c]);
            },
            nullptr, nullptr, nullptr);
    }
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &s, nullptr);
    QString names;
    for (int c = 0; c < sqlite3_column_count(s); ++c) names += (c ? ",c" : "c") + QString::number(c);
    sqlite3_finalize(s);
    ReadAll("with r(" + names + ") as (" + sql + ") select __floor_row(" + names + ") from r", params);
    benchmark::DoNotOptimize(sum);
}

// The rows of a period list's text (:sBeginTime and :sEndTime bound as day texts),
// ordered by the column in SQL, every cell touched.
inline void ReadRaw(const QString& sql, const QString& orderColumn, const QDate& begin, const QDate& end) {
    ReadAll(sql + " order by [" + orderColumn + "]",
            {{"sBeginTime", begin.toString("yyyy-MM-dd")}, {"sEndTime", end.toString("yyyy-MM-dd")}});
}

// The counters rows and peak_mb (the process's peak resident memory so far).
inline void CountRowsAndMemory(benchmark::State& state, int rows) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["rows"] = rows;
    state.counters["peak_mb"] = double(usage.ru_maxrss) / 1024;
}

}  // namespace bench
