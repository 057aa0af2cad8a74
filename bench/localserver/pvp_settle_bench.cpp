#include <benchmark/benchmark.h>

#include "base/log.h"
#include "base/math/random.h"
#include "base/system/files.h"
#include "localserver/features/modes/pvp_battle.h"
#include "localserver/features/social/chat.h"
#include "simulation/headless/headless_battle.h"
#include "simulation/records/battle_records.h"
#include "support/server/bare_client.h"
#include "support/server/test_server.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr int battleSeconds = 180;
constexpr size_t legions = 15;
/// So that both sides fight until the time is up.
constexpr int healthFactor = 100;

cs_battle_player_info sturdyArmy(size_t firstHero) {
    std::vector<BattleEDHero> lineUp;
    for (size_t i = 0; i < legions; ++i) lineUp.push_back({.id = g_hero_k.nth(firstHero + i).id, .level = 20});
    cs_battle_player_info army = makeArmy(lineUp);
    for (cs_battle_legion_info& legion : army.legions) legion.fp_currentHeroHP = legion.fp_hp_max *= healthFactor;
    return army;
}

/// From the second side's word that its battle has finished to the result of a duel that went the whole time,
/// 15 legions a side: the server replays all of it to settle the duel, and pushes the result to both.
void SettleAFinishedDuel(benchmark::State& state) {
    setDebugBuild(false);
    TestServer server;
    BareClient off(server, "veteran1");
    BareClient def(server, "veteran2");
    off.logIn();
    def.logIn();
    Random random(1);
    cs_battle_field_info record =
        makeBattleRecord(E_g_battle_type::pvp, "", sturdyArmy(0), sturdyArmy(legions), random);
    record.duration = battleSeconds;
    size_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        off.ask<cs_request_type::pvp_match>();
        def.ask<cs_request_type::pvp_match>();
        if (off.heard<cs_s_push_type::pvp_match_success>().empty()) return state.SkipWithError("no match");
        localserver::startPvpBattle(server.world(), off.snapshot().player_id, def.snapshot().player_id, record);
        off.push<cs_c_push_type::pvp_battle_finished>();
        state.ResumeTiming();
        def.push<cs_c_push_type::pvp_battle_finished>();
        const auto results = def.heard<cs_s_push_type::pvp_battle_result>();
        state.PauseTiming();
        if (results.empty()) return state.SkipWithError("no result was pushed");
        state.ResumeTiming();
    }
    // The frames that the last replay ran: the whole time, at eight a second. The server's scripts are set only
    // while its own battles run, so the replay here is pointed at them.
    loadBattleResources(packedContentFolder() / "resources");
    const auto& reports = server.player("veteran1").state.pvp_report;
    if (const auto* kept =
            reports.empty() ? nullptr : localserver::keptReplay(server.world(), reports.back().replay_id)) {
        frames = runReplay(*kept).result.frame_count;
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.SetLabel("target: 100 ms");
}
BENCHMARK(SettleAFinishedDuel)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace legions
