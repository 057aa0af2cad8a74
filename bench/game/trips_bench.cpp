// Twenty trips from the town to a story battle, fought on automatic to its end, and back, through the real client by
// taps. One trip goes first, so that the caches are warm. The targets: what the process holds grows by less than 5 %
// over the twenty, and its peak stays at 400 MB or below. Nothing is drawn.

#include <benchmark/benchmark.h>

#include "battle/runtime/battle_mgr.h"
#include "modes/modes_targets.h"
#include "player/player_targets.h"
#include "simulation/records/battle_records.h"
#include "support/base/process_figures.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"
#include "tables/rows.h"
#include "town/world_map/world_map.h"

namespace legions {
namespace {

constexpr int kBackKeys = 4;
/// A story battle costs six.
constexpr float kEnergyForAllTrips = 6 * 25;

struct Traveller final : Journey {
    std::size_t legions = 0;

    void TestBody() override {}

    void arriveOnTheMap() {
        waitUntil([] { return WorldMap::inst() && !BattleMgr::inst(); }, "the world map");
        settle();
    }

    void fight() {
        formationSteps::startBattle(*this);
        BattleField& field = BattleMgr::inst()->bf();
        waitUntil([&] { return field.isInitFinished(); }, "the battle");
        legions = field.legions().size();
        waitForPanels(*this, field);
        tap("m_Auto");
        const int usual = std::exchange(patience, 30 * 300);
        waitUntil([&] { return field.isDecided(); }, "the end of the battle");
        patience = usual;
        tap("m_CotinueBtn");
    }

    void trip() {
        tap(forceGuide::getName_MainButton_Button(E_g_function::worldMap));
        arriveOnTheMap();
        if (!isShown("UI_Story_Battle")) tap(forceGuide::getName_Story_Stage(3));
        waitFor("UI_Story_Battle");
        tap(forceGuide::getName_Story_Index(1));
        settle();
        tapText("Fight");
        formationSteps::waitForFormation(*this);
        fight();
        arriveOnTheMap();
        for (int presses = 0; !isShown("UIS_Town") && presses < kBackKeys; ++presses) {
            pressBack();
            settle();
        }
        waitFor("UIS_Town");
    }
};

void TwentyTripsToABattleAndBack(benchmark::State& state) {
    Traveller client;
    client.server.player().state.pve_energy.audit_val = kEnergyForAllTrips;
    client.logIn();
    client.trip();
    const double before = residentMegabytes();
    forgetPeakMemory();
    for (auto _ : state) client.trip();
    state.counters["growth_%"] = 100 * (residentMegabytes() - before) / before;
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["battles"] =
        static_cast<double>(client.server.requests<cs_request_type::story_battle_result>().size());
    state.SetLabel("target growth below 5 %, peak 400 MB");
}
BENCHMARK(TwentyTripsToABattleAndBack)->Iterations(20)->Unit(benchmark::kSecond);

/// The first fifteen heroes on the player's side, and fifteen legions against them.
void fillBothSides(Traveller& client, std::uint16_t battleId) {
    // The sample levels allow nine heroes at most.
    for (const g_player_level* row : g_player_level_k.all()) {
        g_player_level roomier = *row;
        roomier.hero_cnt = formationPlaces;
        roomier.hero_cost_max = 255;
        g_player_level_k.put(roomier);
    }
    cs_player_state& player = client.server.player().state;
    cs_ba lineUp{cs_ba_type::offensive, {}};
    for (const cs_hero& hero : player.heros) {
        const g_hero* kind = g_hero_k.find(hero.id);
        if (kind && kind->type == E_g_hero_type::normal && lineUp.heros.size() < formationPlaces)
            lineUp.heros.push_back(hero.guid);
    }
    player.bas = {lineUp};
    const std::uint16_t enemies[] = {54001, 54002, 54003, 54073, 54004};
    for (std::uint8_t place = 0; place < formationPlaces; ++place) {
        g_battle_legions_k.put(
            {.id = battleId, .index = place, .hero_id = enemies[place % 5], .pos = place, .quality_id = 8});
    }
}

/// The same trip, to a battle of fifteen legions a side. The target: the process peaks at 400 MB or below.
void AFullBattleAndBack(benchmark::State& state) {
    Traveller client;
    client.server.player().state.pve_energy.audit_val = kEnergyForAllTrips;
    client.logIn();
    fillBothSides(client, g_story_battle_k.at(3, 1).battle_id);
    client.reconnect();
    forgetPeakMemory();
    for (auto _ : state) client.trip();
    state.counters["legions"] = static_cast<double>(client.legions);
    const auto starts = client.server.requests<cs_request_type::story_battle_start>();
    state.counters["own"] =
        static_cast<double>(std::ranges::count_if(starts.back().battleArray.heros, std::identity()));
    state.counters["peak_MB"] = peakMegabytes();
    state.SetLabel("target peak 400 MB");
}
BENCHMARK(AFullBattleAndBack)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace legions
