#include <benchmark/benchmark.h>

#include "protocol/codec/streams.h"
#include "protocol/messages/snapshot.h"

namespace legions {
namespace {

cs_hero grownHero(std::uint64_t guid) {
    cs_hero hero{.guid = guid, .id = 101, .level = 60};
    hero.passively_skill_l.resize(4);
    hero.passively_skills_guarantee_replace.resize(2);
    hero.passively_skills_guarantee_levelup.resize(2);
    hero.destiny_list.resize(6);
    hero.equip_l.resize(4);
    hero.weapon_l.resize(2);
    hero.soldiers_list.resize(2);
    hero.magic_item.resize(4);
    return hero;
}

void decodeSnapshotOf500Heroes(benchmark::State& state) {
    cs_player_state snapshot;
    for (std::uint64_t guid = 1; guid <= 500; ++guid) snapshot.heros.push_back(grownHero(guid));
    const Bytes bytes = codec::encode(snapshot);
    for (auto _ : state) {
        cs_player_state decoded;
        if (!codec::decode(bytes, decoded)) state.SkipWithError("the snapshot did not decode");
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(bytes));
    state.SetLabel("target 300 MB/s");
}

BENCHMARK(decodeSnapshotOf500Heroes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace legions
