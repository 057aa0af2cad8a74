// The season pass over a season of a hundred levels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "support/flow/game_client.h"
#include "tables/rows.h"
#include "tasks/season/amass_state.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr uint16_t kSeason = 1;
constexpr uint16_t kLevels = 100;

/// The sample season, lengthened to a hundred levels, each with both rewards.
void lengthenTheSeason() {
    const g_amass_level first = g_amass_level_k.at(kSeason, 1);
    for (uint16_t level = 1; level <= kLevels; ++level) {
        g_amass_level row = first;
        row.level = level;
        g_amass_level_k.put(row);
    }
}

/// The longest frame from the request until the window stands.
double openTheSeason(GameClient& client) {
    using Clock = std::chrono::steady_clock;
    UIWindowMgr::open("UI_Amass");
    std::chrono::duration<double> longest{};
    for (int frame = 0; frame < 15; ++frame) {
        const auto start = Clock::now();
        client.step();
        longest = std::max<std::chrono::duration<double>>(longest, Clock::now() - start);
    }
    return longest.count();
}

void OpenASeasonOf100Levels(benchmark::State& state) {
    GameClient client;
    client.startManager();
    lengthenTheSeason();
    client.server.player().state.amass = {.info = {.season_id = kSeason, .bought_advance = true, .level = 60}};
    client.logIn();
    if (AmassState::current().CurrentSeason()->Levels().size() != kLevels)
        return state.SkipWithError("the season was not lengthened");
    double worst = 0;
    for (auto _ : state) {
        const double longest = openTheSeason(client);
        worst = std::max(worst, longest);
        state.SetIterationTime(longest);
        UIWindowMgr::close();
        client.settle();
    }
    // The time is the mean of the openings; the target holds for the worst one too.
    state.counters["worst_ms"] = worst * 1000;
    state.SetLabel("target 16 ms");
}
BENCHMARK(OpenASeasonOf100Levels)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
