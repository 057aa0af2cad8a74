// Twenty trips from the town to a story battle, fought on automatic to its end, and back, through the real client by
// taps. One trip goes first, so that the caches are warm. The targets: what the process holds grows by less than 5 %
// over the twenty, and its peak stays at 400 MB or below. Nothing is drawn.

#include <benchmark/benchmark.h>

#include "battle/runtime/battle_mgr.h"
#include "support/base/process_figures.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"
#include "town/world_map/world_map.h"

namespace legions {
namespace {

constexpr int kBackKeys = 4;
/// A story battle costs six.
constexpr float kEnergyForAllTrips = 6 * 25;

struct Traveller final : Journey {
    void TestBody() override {}

    void arriveOnTheMap() {
        waitUntil([] { return WorldMap::inst() && !BattleMgr::inst(); }, "the world map");
        settle();
    }

    void fight() {
        formationSteps::startBattle(*this);
        BattleField& field = BattleMgr::inst()->bf();
        waitUntil([&] { return field.isInitFinished(); }, "the battle");
        waitForPanels(*this, field);
        tap("m_Auto");
        const int usual = std::exchange(patience, 30 * 300);
        waitUntil([&] { return field.isDecided(); }, "the end of the battle");
        patience = usual;
        tap("m_CotinueBtn");
    }

    void trip() {
        tap("<ForceGuide>worldMap");
        arriveOnTheMap();
        if (!isShown("UI_Story_Battle")) tap("<ForceGuide>StoryStageName3");
        waitFor("UI_Story_Battle");
        tap("<ForceGuide>StoryStageIndex1");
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

}  // namespace
}  // namespace legions
