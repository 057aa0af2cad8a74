// A large roster: 500 heroes, each with four pieces of equipment, two treasures, jades and trained soldiers.
#include <benchmark/benchmark.h>

#include "base/system/files.h"
#include "core/config/client_settings.h"
#include "heroes/collections/hero_roster.h"
#include "localserver/features/heroes/possessions.h"
#include "support/base/folders.h"
#include "tables/index/table_loading.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr size_t kHeroes = 500;

/// A player that is built keeps his chat cache in the data folder: one of the benchmark's own, not the user's.
struct OwnDataFolder {
    // The setting is global, so it has to be in place before a PlayerState is built.
    OwnDataFolder() { ClientSettings::current().dataFolder = folder.path(); }
    // This body runs before the folder member is destroyed, so the setting never outlives the
    // folder it names.
    ~OwnDataFolder() { ClientSettings::current().dataFolder.clear(); }

    TemporaryFolder folder;
};

cs_player_state largeRoster() {
    using namespace localserver;
    // The tables come first because the filter below reads its hero kinds from g_hero_k.
    loadAllTables(packedContentFolder() / "resources");
    World world(0);
    Player& player = world.player(std::string(kVeteran));
    cs_player_state& state = player.state;
    state.heros.clear();
    state.bas.clear();
    state.hero_equip_l.clear();
    state.hero_magic_weapon_l.clear();

    const auto kinds = g_hero_k.filter([](const g_hero& row) { return row.type == E_g_hero_type::normal; });
    // The roster's size picks the next kind, so kinds repeat in turn: with 3 kinds, heroes 0, 3
    // and 6 share one. There must be at least one normal hero, or the modulo divides by zero.
    while (state.heros.size() < kHeroes) {
        cs_hero& hero = addHero(player, kinds[state.heros.size() % kinds.size()]->id);
        hero.level = 60;
        hero.stage = 10;
        hero.magic_item = {{1, true, 415}, {2, true, 445}, {3, true, 455}};
        // Relies on addHero giving each hero at least one soldiers entry.
        hero.soldiers_list.front().level = 3;
        for (const uint16_t id : {2501, 2502, 2503, 2504}) {
            cs_hero_equip& equip = addEquip(player, id);
            equip.level = 50;
            hero.equip_l.push_back({equip.guid, id});
        }
        hero.weapon_l = {{1, addTreasure(player, 3501).guid, 3501}, {3, addTreasure(player, 3502).guid, 3502}};
    }
    // Returns a copy, since the reference points into a world that ends with this function.
    return state;
}

void PowerOfAllHeroes(benchmark::State& state) {
    // Declared before the player, and so destroyed after it.
    const OwnDataFolder data;
    const PlayerState player(largeRoster());
    for (auto _ : state) player.feature<HeroRoster>().UpdateAllHeroPropertyPower();
    state.SetLabel("no target");
}
BENCHMARK(PowerOfAllHeroes)->Unit(benchmark::kMillisecond);

void BuildingThePlayer(benchmark::State& state) {
    const OwnDataFolder data;
    const cs_player_state snapshot = largeRoster();
    // The temporary dies within the statement, so each iteration times destruction as well as
    // construction.
    for (auto _ : state) benchmark::DoNotOptimize(std::make_unique<PlayerState>(snapshot));
    state.SetLabel("no target");
}
BENCHMARK(BuildingThePlayer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
