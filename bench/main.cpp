// The main of every benchmark program. The log would mix with the figures, so only errors reach the console.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <map>

#include "base/log.h"
#include "bench/anchors.h"

namespace legions {
namespace {

/// Prints the figures as the console does, then each anchored one as a ratio to its anchor's.
class AnchoringReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
                seconds_[run.run_name.function_name] = run.real_accumulated_time / static_cast<double>(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [figure, anchor] : BenchAnchor::all()) {
            const auto ours = seconds_.find(figure), theirs = seconds_.find(anchor);
            if (ours == seconds_.end() || theirs == seconds_.end()) continue;
            GetOutputStream() << fmt::format("{} takes {:.3g} times as long as {}\n", figure,
                                             ours->second / theirs->second, anchor);
        }
    }

private:
    /// By the name that the benchmark was given, without what its options add.
    std::map<std::string, double> seconds_;
};

}  // namespace
}  // namespace legions

int main(int argc, char** argv) {
    legions::setConsoleLogLevel(legions::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    legions::AnchoringReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
