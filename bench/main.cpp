// The main of every benchmark program. The log would mix with the figures, so only errors reach the console.

#include <benchmark/benchmark.h>

#include "base/log.h"

int main(int argc, char** argv) {
    legions::setConsoleLogLevel(legions::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
