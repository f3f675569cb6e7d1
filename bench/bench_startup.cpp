// Start-up to the login window: the registry creates every window (the login window
// opens the database and fills its operator list) and the login window is shown.
#include "app/registry.h"
#include "shell/loginform.h"
#include "support/programfixture.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void StartupToLoginWindow(benchmark::State& state) {
    testing_support::TemporaryProgramFolder folder;
    int windows = 0;
    for (auto _ : state) {
        app::WindowRegistry registry;
        LoginForm->show();
        QApplication::processEvents();
        windows = registry.windowCount();
        state.PauseTiming();
        LoginForm->hide();
        state.ResumeTiming();
    }
    state.counters["windows"] = windows;
}
BENCHMARK(StartupToLoginWindow)->Unit(benchmark::kMillisecond);

}  // namespace
