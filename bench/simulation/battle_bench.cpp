#include <benchmark/benchmark.h>

#include <chrono>

#include "base/log.h"
#include "base/math/random.h"
#include "base/system/files.h"
#include "bench/counted_allocations.h"
#include "simulation/headless/headless_battle.h"
#include "simulation/records/battle_records.h"
#include "support/base/process_figures.h"
#include "tables/rows/hero.h"

namespace legions {
namespace {

constexpr int battleSeconds = 180;
/// So that every legion fights, and casts, until the time is up.
constexpr int healthFactor = 100;
/// By then the legions have met and cast, and the scripts' heap has collected and kept its freed blocks: from there
/// on a battle should allocate nothing.
constexpr std::uint32_t warmFrames = 100;

cs_battle_player_info sturdyArmy(std::size_t firstHero, std::size_t size) {
    std::vector<BattleEDHero> lineUp;
    for (std::size_t i = 0; i < size; ++i) lineUp.push_back({.id = g_hero_k.nth(firstHero + i).id, .level = 20});
    cs_battle_player_info army = makeArmy(lineUp);
    for (cs_battle_legion_info& legion : army.legions) legion.fp_currentHeroHP = legion.fp_hp_max *= healthFactor;
    return army;
}

/// A whole battle with its set-up, in which both sides cast by themselves. The argument is the legions a side.
void WholeBattle(benchmark::State& state) {
    setDebugBuild(false);
    loadBattleResources(packedContentFolder() / "resources");
    const auto size = static_cast<std::size_t>(state.range(0));
    Random random(1);
    cs_battle_replay_info replay{
        makeBattleRecord(E_g_battle_type::rob, "", sturdyArmy(0, size), sturdyArmy(5, size), random)};
    replay.bf_info.duration = battleSeconds;

    forgetPeakMemory();
    std::size_t allocations = 0;
    std::uint32_t warmFrameCount = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        BattleField field;
        field.Initialize(replay);
        // From the start of the first warm frame to the start of the last, which ends the battle and makes its result.
        std::size_t warm = 0, beforeLast = 0;
        const auto frames = runToEnd(field, [&] {
                                beforeLast = allocationsSoFar();
                                if (field.frameId() == warmFrames) warm = beforeLast;
                            }).frame_count;
        allocations += beforeLast - warm;
        warmFrameCount += frames - warmFrames - 1;
        state.counters["frames"] = frames;
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / warmFrameCount;
    // The battle's own time is the anchor: how many times faster than it plays a whole battle runs headless.
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.counters["x_real_time"] = battleSeconds * static_cast<double>(state.iterations()) / spent.count();
    state.SetLabel(size == 15 ? "target 10,000 times real time, no allocation after the first 100 frames"
                              : "no target");
}
BENCHMARK(WholeBattle)->DenseRange(5, 15, 5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
