// The train page's auto choice over a roster of 500 heroes: the filter by the settings, the sort, the walk to the
// level's limit, the preview of the bar and the rows of properties.
#include <benchmark/benchmark.h>

#include <chrono>

#include "growth/education/hero_educate_data.h"
#include "growth/growth_targets.h"
#include "heroes/collections/hero_roster.h"
#include "localserver/features/heroes/possessions.h"
#include "support/flow/game_client.h"
#include "tables/rows.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr size_t kHeroes = 500;
constexpr uint16_t kTrained = 15001;

void fillRoster(localserver::Player& player) {
    cs_player_state& state = player.state;
    state.heros.clear();
    // The line-ups name heroes by guid, so they are emptied together with the heroes they refer
    // to.
    state.bas.clear();
    localserver::addHero(player, kTrained);
    // The trained hero counts towards the 500, so 499 follow, taking the normal kinds in turn from
    // the second on. There must be at least one such kind, as its count is the divisor.
    const auto kinds = g_hero_k.filter([](const g_hero& row) { return row.type == E_g_hero_type::normal; });
    while (state.heros.size() < kHeroes) localserver::addHero(player, kinds[state.heros.size() % kinds.size()]->id);
}

void AutoChoiceOfTheTrainPageOver500Heroes(benchmark::State& state) {
    GameClient client;
    client.startManager();
    fillRoster(client.server.player());
    // The roster is changed on the server before the login, so that the client receives it whole.
    client.logIn();
    const HeroPtr trained = PlayerState::current().feature<HeroRoster>().heroStates().Values().front();
    UIWindowMgr::open("UI_HeroEducate", UI_HeroEducate::Data(trained, E_g_function::hero_promote));
    client.settle();
    const std::string button = forceGuide::getName_HeroLevelup_AutoSelectBtn();
    // The button is looked up once and kept by reference, so the window stays open through all the
    // iterations.
    Node& autoChoice = client.waitFor(button);
    for (auto _ : state) {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        // Only the work done within the tap itself is timed; the frames that settle runs
        // afterwards are not.
        client.tap(autoChoice);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        client.settle();
        if (client.findAll("ItemCellLoader").empty()) state.SkipWithError("the auto choice chose nothing");
    }
    state.SetLabel("target 5 ms");
}
BENCHMARK(AutoChoiceOfTheTrainPageOver500Heroes)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
