// The wear list of a player with 500 pieces of equipment, all of which fit the slot.
#include <benchmark/benchmark.h>

#include <chrono>

#include "growth/gear/wear_equipment_util.h"
#include "heroes/collections/hero_roster.h"
#include "localserver/features/heroes/possessions.h"
#include "support/flow/game_client.h"
#include "tables/rows.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr size_t kPieces = 500;
constexpr uint16_t kArmour[] = {2203, 2303, 2403, 2503};

/// From the request until the list's first frame has been drawn: filtering, sorting, 30 cells and the details.
double openWearList(GameClient& client, const HeroPtr& hero) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    WearEquipmentUtil::OpenWearEquip(hero, E_g_hero_equip_type::armour);
    for (int frame = 0; frame < 60 && !client.isShown("UI_HeroEquipWear/EquipDetails"); ++frame) client.step();
    client.step();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void OpenTheWearListOf500Pieces(benchmark::State& state) {
    GameClient client;
    client.startManager();
    localserver::Player& player = client.server.player();
    player.state.hero_equip_l.clear();
    for (size_t i = 0; player.state.hero_equip_l.size() < kPieces; ++i)
        player.state.hero_equip_l.push_back({.guid = player.newGuid(), .id = kArmour[i % std::size(kArmour)]});
    client.logIn();
    const HeroPtr hero = PlayerState::current().feature<HeroRoster>().heroStates().Values().front();
    for (auto _ : state) {
        state.SetIterationTime(openWearList(client, hero));
        UIWindowMgr::close();
        client.settle();
    }
    state.SetLabel("target 8 ms");
}
BENCHMARK(OpenTheWearListOf500Pieces)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
