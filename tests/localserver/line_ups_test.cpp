/*
 * Builds the veteran's first line-up twice, through armyOf and from bare heroes through makeArmy,
 * and expects more attack and health from armyOf in each legion, with the legions' power adding up
 * to lineUpPower.
 */
#include "localserver/features/battle/line_ups.h"

#include <gmock/gmock.h>

#include "localserver/features/heroes/properties.h"
#include "simulation/records/battle_records.h"
#include "support/server/test_server.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

// The player must hold the guid, as the search result is dereferenced at once.
const cs_hero& heroOf(const Player& player, uint64_t guid) {
    return *std::ranges::find(player.state.heros, guid, &cs_hero::guid);
}

TEST(LineUps, TheArmyFightsWithWhatItsHeroesWearAndCountsThePowerThatTheirClientShows) {
    TestServer server;
    Player& veteran = server.player();
    const cs_ba& lineUp = veteran.state.bas.at(0);
    const cs_battle_player_info army = armyOf(veteran, lineUp);

    // Indexed by place: an empty place keeps its default entry, so later heroes don't shift.
    std::vector<BattleEDHero> bare(formationPlaces);
    std::vector<uint16_t> templates;
    for (size_t place = 0; place < formationPlaces; ++place) {
        if (lineUp.heros[place] == 0) continue;
        bare[place] = toBattleEDHero(heroOf(veteran, lineUp.heros[place]));
        templates.push_back(bare[place].id);
    }
    const cs_battle_player_info unequipped = makeArmy(bare);
    // The loop pairs both armies by index, so a differing count must stop the test here.
    ASSERT_EQ(army.legions.size(), unequipped.legions.size());

    uint32_t total = 0;
    for (size_t i = 0; i < army.legions.size(); ++i) {
        const cs_battle_legion_info& legion = army.legions[i];
        EXPECT_GT(legion.fp_atk, unequipped.legions[i].fp_atk) << "legion " << legion.template_id;
        EXPECT_GT(legion.fp_hp_max, unequipped.legions[i].fp_hp_max) << "legion " << legion.template_id;
        const size_t place = legion.line + legion.line_row * 5;  // line + 5 * row
        const cs_hero& hero = heroOf(veteran, lineUp.heros[place]);
        EXPECT_EQ(legion.power, powerOf(hero, propertiesOf(veteran, hero, templates)));
        total += legion.power;
    }
    EXPECT_EQ(lineUpPower(veteran), total);
}

}  // namespace
}  // namespace legions::localserver
