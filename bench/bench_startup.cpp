// Start-up to the login window as the operator meets it: the real program started over
// a fresh copy of the delivered database, timed from the start of the process to the
// end of the login window's first paint. The program, run with MBX_STARTUP_PROFILE,
// writes how long each of its steps took and ends after that paint; the counters are
// the steps' times and their shares of the whole (the open runs on its own thread
// while the windows are created, so its share overlaps the windows').
#include "support/programfixture.h"

#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <chrono>

#include <benchmark/benchmark.h>

namespace {

// "startup application_ms=2.5 splash_ms=2.1 ..." as step → milliseconds.
QMap<QString, double> stepsOf(const QString& line) {
    QMap<QString, double> steps;
    static const QRegularExpression step(QStringLiteral(R"((\w+)_ms=([0-9.]+))"));
    for (auto it = step.globalMatch(line); it.hasNext();) {
        const auto m = it.next();
        steps[m.captured(1)] = m.captured(2).toDouble();
    }
    return steps;
}

void startup(benchmark::State& state, const QString& executable) {
    testing_support::TemporaryProgramFolder folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MBX_STARTUP_PROFILE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("MBX_PROGRAM_DIR"), folder.path());
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    using Clock = std::chrono::steady_clock;
    QMap<QString, double> sums;
    double totalMs = 0;
    for (auto _ : state) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::SeparateChannels);
        const auto start = Clock::now();
        program.start(executable, {});
        QString line;
        while (!line.startsWith(QStringLiteral("startup")) && program.waitForReadyRead(10000))
            while (program.canReadLine() && !line.startsWith(QStringLiteral("startup")))
                line = QString::fromUtf8(program.readLine());
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        program.waitForFinished(10000);
        if (!line.startsWith(QStringLiteral("startup"))) {
            state.SkipWithError("the program did not report its start-up");
            break;
        }
        state.SetIterationTime(ms / 1000);
        totalMs += ms;
        const QMap<QString, double> steps = stepsOf(line);
        for (auto it = steps.cbegin(); it != steps.cend(); ++it) sums[it.key()] += it.value();
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    double inProgram = 0;
    for (const char* step : {"application", "splash", "windows", "paint"}) inProgram += sums.value(step);
    // Loading the program and its libraries, before its own code runs.
    sums[QStringLiteral("loading")] = totalMs - inProgram;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        state.counters[(it.key() + QStringLiteral("_ms")).toStdString()] = it.value() / n;
        state.counters[(it.key() + QStringLiteral("_share")).toStdString()] = totalMs > 0 ? it.value() / totalMs : 0;
    }
}
void StartupToLoginWindowPainted(benchmark::State& state) { startup(state, QStringLiteral(MBX_PROGRAM)); }
BENCHMARK(StartupToLoginWindowPainted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// MBX_BASELINE_PROGRAM names another build of the program to time in the same run.
const bool kBaseline = [] {
    const QString baseline = qEnvironmentVariable("MBX_BASELINE_PROGRAM");
    if (!baseline.isEmpty())
        benchmark::RegisterBenchmark("StartupToLoginWindowPainted/baseline",
                                     [baseline](benchmark::State& state) { startup(state, baseline); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
    return true;
}();

}  // namespace
