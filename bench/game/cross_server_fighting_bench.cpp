// The cross-server fighting window over thirty pairs, each with a fight of three minutes that brings some 2,000 events:
// a frame that plays a step of the replay, beside a frame of the same pairs before their fights, which plays nothing.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/anchors.h"
#include "core/game_mgr.h"
#include "localserver/features/alliance/alliance.h"
#include "simulation/records/battle_records.h"
#include "support/flow/game_client.h"
#include "tables/rows.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/cross_server/global_alliance_battle.h"
#include "wars/cross_server/windows/cross_server_open_data.h"

namespace legions {
namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t kPairs = 30;
/// Three minutes of a battle, at its eight frames a second.
constexpr uint16_t kFightFrames = 180 * 8;
constexpr uint32_t kEventsPerFight = 2000;
/// Red Cliff, which takes thirty of each side.
constexpr uint8_t kCity = 3;
constexpr uint64_t kOurs = 1, kTheirs = 2;
constexpr uint32_t kTeammates = 800000, kEnemies = 900000;
constexpr uint16_t kArmies[] = {27101, 27102, 27103};

cs_gab_field_player fighter(uint32_t id, uint64_t alliance) {
    return {.guid = id,
            .alliance_global_guid = alliance,
            .info = {.id = id, .server_id = 1, .name = "Fighter " + std::to_string(id), .role_id = 1, .level = 60},
            .city_id = kCity,
            .current_hp = 100000,
            .max_hp = 100000};
}

/// The events of both sides, spread over the fight's frames, on the places of the army's legions.
void fillEvents(cs_gab_fight_data& fight) {
    const std::vector<cs_battle_legion_info>* sides[] = {&fight.battle_field.off_player.legions,
                                                         &fight.battle_field.def_player.legions};
    for (uint32_t i = 0; i < kEventsPerFight; ++i) {
        const bool off = i % 2 == 0;
        const std::vector<cs_battle_legion_info>& legions = *sides[off ? 1 : 0];
        const cs_battle_legion_info& target = legions[i % legions.size()];
        const auto type = i % 97 == 0  ? cs_battle_event_type::death
                          : i % 7 == 0 ? cs_battle_event_type::heal
                                       : cs_battle_event_type::damage;
        const cs_battle_event event{.type = type,
                                    .frameId = 1 + i * (kFightFrames - 1) / kEventsPerFight,
                                    .line = target.line,
                                    .line_row = target.line_row,
                                    .value = static_cast<int32_t>(50 + i % 400)};
        (off ? fight.result.events_off : fight.result.events_def).push_back(event);
    }
}

cs_gab_fight_data fightOf(uint32_t pair, uint32_t teammate, uint32_t enemy) {
    cs_gab_fight_data fight;
    fight.battle_field.off_player = makeNpcArmy(kArmies[pair % std::size(kArmies)]);
    fight.battle_field.off_player.player_id = teammate;
    fight.battle_field.def_player = makeNpcArmy(kArmies[(pair + 1) % std::size(kArmies)]);
    fight.battle_field.def_player.player_id = enemy;
    fight.result.type = pair % 2 == 0 ? cs_battle_result_type::off_win : cs_battle_result_type::def_win;
    fight.result.frame_count = static_cast<uint16_t>(kFightFrames - pair);
    fillEvents(fight);
    return fight;
}

/// A field whose one city holds thirty of the player's alliance, the player first, against thirty of the enemy's.
cs_gab_field thirtyPairs(uint32_t self, cs_gab_city_status status) {
    cs_gab_field field{.alliances = {{.guid = kOurs, .server_id = 1, .name = "Jade Vanguard"},
                                     {.guid = kTheirs, .server_id = 2, .name = "Storm Lancers"}},
                       .self_alliance_guid = kOurs,
                       .enemy_alliance_guid = kTheirs};
    cs_gab_city city{.id = kCity, .round = 1, .status = status, .timer = {.dur = 3600}};
    cs_gab_city_alliance_players ours{.global_alliance_guid = kOurs}, theirs{.global_alliance_guid = kTheirs};
    for (uint32_t pair = 0; pair < kPairs; ++pair) {
        const uint32_t teammate = pair == 0 ? self : kTeammates + pair;
        const uint32_t enemy = kEnemies + pair;
        field.players.push_back(fighter(teammate, kOurs));
        field.players.push_back(fighter(enemy, kTheirs));
        ours.players.push_back(teammate);
        theirs.players.push_back(enemy);
        city.matches.push_back({.player1 = teammate, .player2 = enemy});
        if (status == cs_gab_city_status::fight) city.fight_data.push_back(fightOf(pair, teammate, enemy));
    }
    city.alliance_players = {ours, theirs};
    field.cities = {city};
    return field;
}

/// The window stands open over the thirty pairs. The replay runs faster than the frames are drawn, so that each frame
/// plays one step of it (never more than one).
GlobalAllianceBattleCity* openThirtyPairs(GameClient& client, cs_gab_city_status status) {
    localserver::presideOverAlliance(client.server.player());
    client.logIn();
    g_global_var_k.put({.id = idOf(E_g_global_var::ava_replay_speed), .val_int = 2 * int32_t(1 / client.frameSeconds)});
    localserver::Player& player = client.server.player();
    player.push<cs_s_push_type::GAB_init>(
        cs_gab{.season_id = 1, .timer = {.dur = 3600}, .status = cs_gab_status::fight});
    player.push<cs_s_push_type::GAB_field_init>(thirtyPairs(player.id(), status));
    client.settle();
    const std::shared_ptr<GlobalAllianceBattleField> field =
        GameMgr::playerState().feature<GlobalAllianceBattle>().sharedField();
    GlobalAllianceBattleCity* city = field ? field->city(kCity) : nullptr;
    if (!city) return nullptr;
    UIWindowMgr::open("UI_GABFighting", CrossServerCityData(*city));
    client.settle();
    return client.find("UI_GABFighting/PairCell(Clone)#29") ? city : nullptr;
}

void timeFrames(benchmark::State& state, GameClient& client) {
    for (auto _ : state) {
        const auto start = Clock::now();
        client.step();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

void PlayAStepOfThirtyFightsOfThreeMinutes(benchmark::State& state) {
    GameClient client;
    client.startManager();
    if (!openThirtyPairs(client, cs_gab_city_status::fight)) return state.SkipWithError("the pairs did not come");
    timeFrames(state, client);
    state.SetLabel("target 1 ms");
}
BENCHMARK(PlayAStepOfThirtyFightsOfThreeMinutes)
    ->UseManualTime()
    ->Iterations(kFightFrames / 2)
    ->Unit(benchmark::kMillisecond);

void DrawAFrameOfThirtyPairsBeforeTheirFights(benchmark::State& state) {
    GameClient client;
    client.startManager();
    if (!openThirtyPairs(client, cs_gab_city_status::ready)) return state.SkipWithError("the pairs did not come");
    timeFrames(state, client);
}
BENCHMARK(DrawAFrameOfThirtyPairsBeforeTheirFights)
    ->UseManualTime()
    ->Iterations(kFightFrames / 2)
    ->Unit(benchmark::kMillisecond);

const BenchAnchor playback("PlayAStepOfThirtyFightsOfThreeMinutes", "DrawAFrameOfThirtyPairsBeforeTheirFights");

}  // namespace
}  // namespace legions
