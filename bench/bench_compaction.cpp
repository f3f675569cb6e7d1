// The compaction of a database of a few hundred MB: its time and how far it raises
// the process's peak memory (resident set), beside the size of the file. The database
// is half deleted first, so the compaction has half of it to give back.
#include "data/connection.h"
#include "data/query.h"
#include "os/installsettings.h"
#include "os/programfolder.h"
#include "shell/dbmaintenance.h"
#include "support/programfixture.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

double peakResidentMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double fileMB() { return double(QFileInfo(os::databaseFile()).size()) / (1024.0 * 1024.0); }

void CompactionOfALargeDatabase(benchmark::State& state) {
    const int rows = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        testing_support::TemporaryProgramFolder folder;
        db::Query(QStringLiteral("with recursive c(i) as (select 1 union all select i+1 from c where i<%1) "
                                 "insert into [往来单位] ([单位名称], [地址]) "
                                 "select '单位' || i, hex(randomblob(100)) from c")
                      .arg(rows))
            .execSQL();
        db::Query(QStringLiteral("delete from [往来单位] where rowid % 2 = 0")).execSQL();
        const double before = fileMB();
        const double peakBefore = peakResidentMB();
        state.ResumeTiming();
        maintenance::CompactDatabaseFile();
        state.PauseTiming();
        state.counters["file_MB"] = before;
        state.counters["compacted_MB"] = fileMB();
        state.counters["peak_memory_growth_MB"] = peakResidentMB() - peakBefore;
        state.ResumeTiming();
    }
}
BENCHMARK(CompactionOfALargeDatabase)->Arg(1200000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
