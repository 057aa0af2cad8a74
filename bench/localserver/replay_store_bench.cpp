#include <benchmark/benchmark.h>

#include "base/log.h"
#include "base/math/random.h"
#include "localserver/features/social/chat.h"
#include "simulation/records/battle_records.h"
#include "support/server/bare_client.h"
#include "support/server/test_server.h"
#include "tables/rows.h"

namespace legions {
namespace {

/// A battle of five legions a side, as the arena keeps one.
cs_battle_replay_info arenaBattle(uint32_t playerId) {
    std::vector<BattleEDHero> ours;
    std::vector<BattleEDHero> theirs;
    for (size_t i = 0; i < 5; ++i) {
        ours.push_back({.id = g_hero_k.nth(i).id, .level = 30});
        theirs.push_back({.id = g_hero_k.nth(i + 5).id, .level = 30});
    }
    Random random(1);
    cs_battle_player_info off = makeArmy(ours);
    off.player_id = playerId;
    return {.bf_info = makeBattleRecord(E_g_battle_type::arena, "", off, makeArmy(theirs), random)};
}

/// A look-up of one kept battle beside so many others kept: the size of the store costs the request nothing.
void LookUpAKeptBattle(benchmark::State& state) {
    setDebugBuild(false);
    TestServer server;
    BareClient client(server);
    client.logIn();
    localserver::Player& player = server.player();
    const cs_battle_replay_info battle = arenaBattle(player.id());
    uint64_t guid = 0;
    for (int64_t kept = 0; kept < state.range(0); ++kept) guid = localserver::keepLocalReplay(player, battle);
    guid = localserver::keepLocalReplay(player, battle);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            client.ask<cs_request_type::lookup_replay>({.type = cs_battle_replay_guid_type::local, .guid = guid}));
    }
    state.SetLabel("target: the same at every size");
}
BENCHMARK(LookUpAKeptBattle)->Arg(0)->Arg(6000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace legions
