// The expedition's map with twelve levels a difficulty, which it builds in three frames: the nodes, the paths and
// the count, the scroll.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "support/flow/game_client.h"
#include "tables/rows.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr uint8_t kLevels = 12;

/// Levels 9 to 12 of each difficulty, copies of the eighth further along the road.
void addLevels() {
    for (const auto type : {E_g_expedition_battle_type::easy, E_g_expedition_battle_type::hard}) {
        const g_expedition_battle last = g_expedition_battle_k.at(type, 8);
        for (uint8_t index = 9; index <= kLevels; ++index) {
            g_expedition_battle row = last;
            row.index = index;
            row.pos_x = last.pos_x + 250.0f * static_cast<float>(index - 8);
            row.is_big = index % 4 == 0 ? 1 : 0;
            g_expedition_battle_k.put(row);
        }
    }
}

/// The longest frame from the one in which the window is opened until the one after its paths are laid, which
/// scrolls; and how many frames that took.
std::pair<double, int> buildTheMap(GameClient& client) {
    using Clock = std::chrono::steady_clock;
    double longest = 0;
    int frames = 0;
    bool laid = false;
    while (frames < 30) {
        const auto start = Clock::now();
        if (frames == 0) UIWindowMgr::open("UI_Expedition");
        client.step();
        longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
        ++frames;
        if (laid) break;
        laid = !client.findAll(fmt::format("m_Grid_Line/{}", kLevels - 1)).empty();
    }
    return {longest, frames};
}

void BuildTheExpeditionMapOf12Levels(benchmark::State& state) {
    GameClient client;
    client.startManager();
    addLevels();
    client.logIn();
    // The window's template and pictures are loaded once, as on a player's device.
    UIWindowMgr::open("UI_Expedition");
    client.settle();
    UIWindowMgr::close();
    client.settle();
    int frames = 0;
    for (auto _ : state) {
        const auto [longest, took] = buildTheMap(client);
        state.SetIterationTime(longest);
        frames = std::max(frames, took);
        if (client.findAll("m_Grid/12").empty()) state.SkipWithError("the map has no twelfth level");
        UIWindowMgr::close();
        client.settle();
    }
    state.counters["frames"] = frames;
    state.SetLabel("target 8 ms a frame, whole within 3 frames");
}
BENCHMARK(BuildTheExpeditionMapOf12Levels)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
