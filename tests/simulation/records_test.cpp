/*
 * Checks how legions and whole battle records are built from table rows. The fixture adds a hero,
 * an aptitude and a quality row with round numbers to the shared tables, so that expected values
 * can be worked out by hand. One path starts from a legion row, one from an edited hero with a
 * replaceable source of properties, and one from a battle row that brings its own defenders and
 * script legions.
 */
#include "base/math/random.h"
#include "battle_fixture.h"
#include "simulation/records/battle_records.h"
#include "simulation/records/npc_hero.h"
#include "tables/rows.h"

namespace legions {
namespace {

using testing::ElementsAre;
using Prop = E_g_battle_prop;

/// Hero 1 with round numbers, on top of the sample rows.
class Records : public BattleFixture {
public:
    Records() {
        g_hero_aptitude_k.put(
            {.id = 1, .hp_ratio = 2, .atk_ratio = 0.5f, .fury_up_per_atk = 6, .fury_up_per_timer = 2});
        // Fields that are not overwritten below, such as the active skill, keep the values of hero
        // 12055.
        g_hero hero = g_hero_k.at(12055);
        hero.id = hero.aptitude_id = 1;
        hero.passively_skill = 3004;
        hero.fury_up_per_timer = 0.5f;
        hero.hp = 1000;
        hero.luck = 2;
        g_hero_k.put(hero);
        g_npc_quality_k.put({.id = 999, .hp = 500, .atk = 200, .critical = 12.9f, .atk_dist_ratio = 2, .luck = 16});
    }

    static std::vector<std::uint32_t> skillIds(const cs_battle_legion_info& legion) {
        std::vector<std::uint32_t> ids;
        for (const cs_battle_skill& skill : legion.skills) ids.push_back(skill.id);
        return ids;
    }
};

TEST_F(Records, AnNpcLegionComesFromItsRowQualityAndHero) {
    g_battle_legions row{.hero_id = 1, .hero_actively_skill_level = 3, .pos = 7, .quality_id = 999};
    const cs_battle_legion_info legion = NpcHero(row).csBattleLegionInfo();
    EXPECT_EQ(std::pair(int{legion.line}, int{legion.line_row}), std::pair(2, 1));
    EXPECT_EQ(legion.fp_currentHeroHP, fp(1000).raw());
    // The quality row's attack of 200 times the aptitude's ratio of 0.5.
    EXPECT_EQ(legion.fp_atk, fp(100).raw());
    EXPECT_EQ(legion.fp_atk_dist, fp(110).raw());
    // The fraction of 12.9 is dropped, not rounded.
    EXPECT_EQ(legion.critical, 12U);
    EXPECT_EQ(legion.fp_currentFury, fp(20).raw());
    EXPECT_EQ(legion.fp_hero_fury_up_per_atk, fp(7).raw());
    EXPECT_EQ(legion.fp_hero_fury_up_per_timer, fp(0.5).raw());
    EXPECT_THAT(skillIds(legion), ElementsAre(1014, 3004));
    EXPECT_EQ(legion.skills[0].fp_n1, fp(1.3).raw());
    EXPECT_EQ(legion.soldier_info.model, "soldier_archer_Male");
    EXPECT_THAT(legion.soldier_ability_scripts, ElementsAre("long_shot.lua"));

    // The same row now takes its figures from the hero itself, so the fury at the start follows
    // the hero's luck of 2 instead of the quality row's 16.
    row.from_hero_stat = 1;
    const cs_battle_legion_info own = NpcHero(row).csBattleLegionInfo();
    EXPECT_EQ(own.fp_currentFury, fp(7).raw());
    EXPECT_EQ(own.power, 250U + 500 + 17 + 60) << "health, attack, critical strike and the passive skill";

    row.soldier_model = "nobody";
    const ExpectedError missing("nobody");
    EXPECT_ANY_THROW(NpcHero(row).csBattleLegionInfo());
}

TEST_F(Records, TheBuilderAppliesPercentagesAndTheEditorsChoices) {
    const HeroPropertySource source = [](const OfflineHero& hero) {
        EXPECT_TRUE(hero.equips.empty()) << "a piece without a row is left out";
        PropertyMap properties = unequippedProperties(hero);
        // A percentage is a fraction of the base: 1000 * (1 + 0.5) gives a maximum of 1500, while
        // the current health below stays at 1000.
        properties[Prop::hp_max_percent] = 0.5f;
        properties[Prop::luck] = 6.25f;
        return properties;
    };
    const BattleEDHero hero{.id = 1,
                            .actively_level = 0,
                            .passively_skill2 = 3001,
                            .soldier_type = 24,
                            .equip1 = {.id = 65000},
                            .soldier_loadDB = false};
    const cs_battle_legion_info legion = getCSBattleLegionInfo(hero, 255, 255, source);
    // The 255 passed for both places comes back as -1 from the signed fields of the record.
    EXPECT_EQ(std::pair(int{legion.line}, int{legion.line_row}), std::pair(-1, -1));
    EXPECT_EQ(legion.fp_hp_max, fp(1500).raw());
    EXPECT_EQ(legion.fp_currentHeroHP, fp(1000).raw());
    EXPECT_EQ(legion.fp_currentFury, fp(12).raw());
    EXPECT_THAT(skillIds(legion), ElementsAre(3004, 3001));
    EXPECT_THAT(legion.soldier_ability_scripts, ElementsAre("long_shot.lua", "shield_wall.lua"));
    EXPECT_EQ(std::pair(legion.hero_info.move_speed, legion.soldier_info.move_speed), std::pair(0.0f, 0.000001f));
}

TEST_F(Records, ABattleRowKeepsItsScriptLegionsOutOfTheLineUp) {
    Random random(1);
    // The six empty entries make no legions but still count as places, so the hero at index 6
    // stands in row 1.
    const BattleEDHero lineUp[] = {{}, {}, {}, {}, {}, {}, {.id = 13052, .level = 5}};
    const cs_battle_field_info battle = makeBattleRecord(E_g_battle_type::story_battle, 2, makeArmy(lineUp), random);
    ASSERT_EQ(battle.off_player.legions.size(), 1U);
    EXPECT_EQ(battle.off_player.legions[0].line_row, 1);
    EXPECT_GT(battle.off_player.legions[0].power, 0U);
    EXPECT_EQ(battle.def_player.legions.size(), 5U);
    EXPECT_EQ(battle.script_legions.size(), 2U);
}

}  // namespace
}  // namespace legions
