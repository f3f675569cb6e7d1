// The main of the benchmarks that need the program's windows: one QApplication on the
// offscreen platform, over a copy of the delivered database.
#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("MBX_DELIVERED_DB")) qputenv("MBX_DELIVERED_DB", MBX_DELIVERED_DATA);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
