#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "base/log.h"
#include "base/math/random.h"
#include "base/system/files.h"
#include "bench/counted_allocations.h"
#include "protocol/codec/streams.h"
#include "simulation/headless/headless_battle.h"
#include "simulation/records/battle_records.h"
#include "support/base/folders.h"
#include "support/base/process_figures.h"
#include "tables/rows/hero.h"

namespace legions {
namespace {

constexpr int battleSeconds = 180;
/// So that every legion fights, and casts, until the time is up.
constexpr int healthFactor = 100;
/// By then the legions have met and cast: from there on a battle should allocate nothing.
constexpr std::uint32_t warmFrames = 100;

cs_battle_player_info sturdyArmy(std::size_t firstHero, std::size_t size) {
    std::vector<BattleEDHero> lineUp;
    for (std::size_t i = 0; i < size; ++i) lineUp.push_back({.id = g_hero_k.nth(firstHero + i).id, .level = 20});
    cs_battle_player_info army = makeArmy(lineUp);
    for (cs_battle_legion_info& legion : army.legions) legion.fp_currentHeroHP = legion.fp_hp_max *= healthFactor;
    return army;
}

/// The allocations of the warm frames of the battles fought so far: from the start of frame `warmFrames` to the
/// start of the last, which ends the battle and makes its result.
class WarmAllocations {
public:
    /// Fights the battle to its end, and gives its frames.
    std::uint16_t fight(BattleField& field) {
        std::size_t warm = 0, beforeLast = 0;
        const std::uint16_t frames = runToEnd(field, [&] {
                                         beforeLast = allocationsSoFar();
                                         if (field.frameId() == warmFrames) warm = beforeLast;
                                     }).frame_count;
        if (frames <= warmFrames + 1) return frames;
        allocations_ += beforeLast - warm;
        frames_ += frames - warmFrames - 1;
        return frames;
    }

    double perFrame() const { return frames_ != 0 ? static_cast<double>(allocations_) / frames_ : 0; }

private:
    std::size_t allocations_ = 0;
    std::size_t frames_ = 0;
};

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
    WarmAllocations allocations;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        BattleField field;
        field.Initialize(replay);
        state.counters["frames"] = allocations.fight(field);
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["allocs_per_frame"] = allocations.perFrame();
    // The battle's own time is the anchor: how many times faster than it plays a whole battle runs headless.
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.counters["x_real_time"] = battleSeconds * static_cast<double>(state.iterations()) / spent.count();
    state.SetLabel(size == 15 ? "target 10,000 times real time, no allocation after the first 100 frames"
                              : "no target");
}
BENCHMARK(WholeBattle)->DenseRange(5, 15, 5)->Unit(benchmark::kMillisecond);

/// A battle that the tests keep, replayed as the tools replay it.
void RecordedBattle(benchmark::State& state, const std::filesystem::path& path) {
    setDebugBuild(false);
    loadBattleResources(packedContentFolder() / "resources");
    cs_battle_replay_info replay;
    if (!codec::decode(codec::asBytes(readFile(path).value()), replay)) return state.SkipWithError("undecodable");

    WarmAllocations allocations;
    for (auto _ : state) {
        BattleField field;
        field.Initialize(replay);
        state.counters["frames"] = allocations.fight(field);
    }
    state.counters["allocs_per_frame"] = allocations.perFrame();
    state.SetLabel("no allocation after the first 100 frames");
}

const bool recordedBattles = [] {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(checkoutFolder() / "tests/replays")) {
        if (entry.path().extension() == ".replay") paths.push_back(entry.path());
    }
    std::ranges::sort(paths);
    for (const std::filesystem::path& path : paths) {
        benchmark::RegisterBenchmark(("RecordedBattle/" + path.stem().string()).c_str(), RecordedBattle, path)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace legions
