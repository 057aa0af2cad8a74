// From the start of the process to the town, through the splash and the login by taps, against the local server in the
// same process. The clock is the client's own, so its deliberate waits and fades take no time beyond their frames'
// work; nothing is drawn, and the server's work counts too. The target is 1.5 s.
//
// The process runs this alone, so that the tables, fonts and templates are loaded as the program first loads them.

#include <benchmark/benchmark.h>

#include <ctime>

#include "support/base/process_figures.h"
#include "support/game/login_steps.h"

namespace legions {
namespace {

double processorSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

struct StartingClient final : Journey {
    void TestBody() override {}
};

void FromTheStartOfTheProcessToTheTown(benchmark::State& state) {
    for (auto _ : state) {
        StartingClient client;
        int frames = 0;
        const auto pump = std::move(client.beforeFrame);
        client.beforeFrame = [&](double seconds) {
            ++frames;
            pump(seconds);
        };
        client.launch("splash");
        loginSteps::reachLoginPanel(client);
        loginSteps::pressLogin(client);
        loginSteps::waitForGame(client);
        client.waitFor("UIS_Town");
        state.SetIterationTime(secondsSinceProcessStart());
        state.counters["processor_s"] = processorSeconds();
        state.counters["frames"] = frames;
    }
    state.SetLabel("target 1.5 s");
}
BENCHMARK(FromTheStartOfTheProcessToTheTown)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
