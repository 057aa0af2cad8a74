/*
 * Holds a hero's properties and power against sums worked out by hand, for the player's own hero,
 * another player's hero and heroes built without a record. The fixture's constructor puts round
 * numbers into the table rows behind one made-up hero, fullyGrownHero() gives that hero gear,
 * skills, soldiers and treasures, and the tests add up the parts. The totals rest on those rows,
 * so a change to one row or one piece of gear can move the figures of several tests. Mastery,
 * sorting, skill texts and the merging of property maps are checked beside them.
 */
#include "heroes/collections/professions.h"
#include "heroes/gear/hero_wearing.h"
#include "heroes/hero_hooks.h"
#include "heroes/model/hero_util.h"
#include "heroes/skills/hero_passive_skills.h"
#include "support/game/hero_journey.h"

namespace legions {
namespace {

using Prop = E_g_battle_prop;
using testing::ElementsAre;

constexpr uint16_t kHero = 900;
constexpr uint16_t kFriend = 15001;

class HeroProperties : public HeroJourney {
public:
    HeroProperties() {
        g_hero_aptitude_k.put(
            {.id = kHero, .hp_level_ratio = 2, .atk_level_ratio = 1, .dfn_level_ratio = 1, .s_dfn_level_ratio = 1});
        // The row starts as a copy of kFriend's, so columns not set here keep that hero's values.
        // The aptitude id has to change together with the id, or the level ratios put above would
        // not apply.
        g_hero row = g_hero_k.at(kFriend);
        row.id = row.aptitude_id = kHero;
        std::tie(row.hp, row.atk, row.dfn, row.s_dfn) = std::tuple(1000, 100, 50, 40);
        g_hero_k.put(row);
        g_hero_stage_k.put({kHero, 2, 100, 10, 5, 5});
        g_hero_genius_k.put({kHero, 2, 1});
        g_hero_genius_k.put({kHero, 4, 2});
        // This relation needs kFriend beside the hero. Its 100 attack is therefore missing from
        // the plain sums and appears only once a line-up with both is given.
        g_hero_relation_k.put({.hero_id = kHero,
                               .index = 1,
                               .type = 1,
                               .name = "friends",
                               .need_value0 = kFriend,
                               .prop0_type = idOf(Prop::atk),
                               .prop0_value = 100});
        g_hero_relation_k.put({.hero_id = kHero,
                               .index = 2,
                               .type = 2,
                               .need_value0 = 2503,
                               .prop0_type = idOf(Prop::dfn),
                               .prop0_value = 30});
        g_guide_stage_k.clear();
        // The level's share as worked out by hand below: none at the first level, ten levels' worth at the eleventh.
        for (const uint8_t level : {1, 11}) {
            // Only levels 1 and 11 are rewritten; a hero of another level grows by the table's own
            // values. At level 11 past is 10, so health gains 10 * 150 = 1500, which the ratio of
            // 2 makes 3000, and attack gains 10 * 12 = 120.
            g_hero_level row = g_hero_level_k.at(level);
            const uint32_t past = level - 1u;
            std::tie(row.hp_value, row.atk_value, row.dfn_value, row.s_dfn_value) =
                std::tuple(past * 150, past * 12, past * 5, past * 5);
            g_hero_level_k.put(row);
        }
    }

    HeroPtr fullyGrownHero() {
        const HeroPtr hero = giveHero(kHero, 11, 2);
        change(hero->hero_guid(), [](cs_hero& record) {
            record.destiny_list = {{idOf(Prop::atk), 7, 1}};
            record.magic_item[0] = {1, true, 411};
            record.passively_skill_l[0] = {3001, 2};
            record.passively_skill_l[1] = {3002, 1};
            // At 60 power a level, a skill of level 9 counted by mistake would add 540, so neither
            // this one nor the next could slip into the expected power unseen.
            record.passively_skill_l[2] = {3003, 9};  // Still locked.
            record.passively_skill_l[3] = {3004, 9};  // On another page.
            record.chooes_soldier = 21;
            record.soldiers_list[1] = {.is_unlock = 1, .soldiers_type = 21, .equip1 = 301};
        });
        giveEquip({.id = 2501, .level = 10, .inlay_level = 1, .star_value = 1, .cultivate = {.critical = 4}}, hero);
        for (const uint16_t id : {2502, 2503, 2504}) giveEquip({.id = id, .level = 10}, hero);
        giveTreasure(3501, hero, 5);
        giveTreasure(3502, hero, 5);
        account().push<cs_s_push_type::update_profession>({idOf(E_g_profession::infantry), 2, {1, 0, 0, 0}});
        deliver();
        return hero;
    }
};

TEST(PropertyMapTest, StopsAtZeroOnlyWhatWasThereAlready) {
    // The maps are merged from left to right. Attack goes 10 - 15 = -5, is stopped at 0 and then
    // rises to 8, where a plain sum would give 3. Defence had no earlier value, so its -3 stays,
    // and the entry under the empty property is dropped.
    const PropertyMap sum =
        mergedProperties(PropertyMap{{Prop::atk, 10}}, PropertyMap{{Prop::atk, -15}, {Prop::dfn, -3}},
                         PropertyMap{{Prop::atk, 8}, {Prop{}, 5}});
    EXPECT_EQ(sum, (PropertyMap{{Prop::atk, 8}, {Prop::dfn, -3}}));
    EXPECT_ANY_THROW(sum.at(Prop::luck));
}

TEST_F(HeroProperties, EverySourceCountsAsWorkedOutByHand) {
    const HeroPtr hero = fullyGrownHero();

    // Base, level, stage; destiny or genius; promotion, buffs; equipment, treasures; soldiers; riding and mount.
    EXPECT_EQ(hero->heroHPMax(), 1000 + 3000 + 100 + 500 + 350 + 50 + 3700 + 200 + 200 + 300 + 400);
    EXPECT_EQ(hero->heroAtk(), 100 + 120 + 10 + 7 + 34 + 20 + 347 + 115 + (30 + 33) + 25);
    EXPECT_EQ(hero->heroDfn(), 50 + 50 + 5 + 12 + 140 + 70 + 10 + 10);
    EXPECT_EQ(hero->heroSDfn(), 40 + 50 + 5 + 12 + 110 + 66 + (10 - 11) + 10);
    EXPECT_EQ(hero->heroForce(), hero->heroStat().force + 3);
    EXPECT_EQ(hero->property(Prop::critical), 204 + 116);
    EXPECT_EQ(hero->itemProperty(Prop::atk), 347);
    // 2450 + 4730.625 + 1735 + 1460 for those four, 1588 for the rates, 180 for two skills and 30 for the jade.
    EXPECT_EQ(hero->power(), 12173u);

    hero->updateEmbattlePower({kFriend});
    // The relation's 100 attack is worth 562.5, at 5.625 a point. That takes the unrounded
    // 12173.625 to 12736.125, and as both totals lose their fraction the gain reads 563.
    EXPECT_EQ(hero->EmbattlePower(), 12736u);
    EXPECT_FLOAT_EQ(hero->EmbattlePowerRelationPercent(), 563.0f / 12173);
    const auto lineUp =
        HeroHooks::offensiveHeroIds.fill([](const PlayerState&) { return TemplateIds{kHero, kFriend}; });
    // So far the line-up was only an argument to updateEmbattlePower(). With the hook naming both
    // heroes, the recomputation brings the relation into power() itself.
    roster().UpdateAllHeroPropertyPower();
    EXPECT_EQ(hero->power(), 12736u);
}

TEST_F(HeroProperties, AnotherPlayersHeroGetsNothingFromThisPlayer) {
    const HeroPtr mine = fullyGrownHero();
    // The second entry has little more than an id, which is enough for the relation. The vector is
    // declared before the hero that receives a pointer to it, and so outlives that hero.
    const std::vector lineUp = {localserver::fullInfoOf(account(), mine->record()), {.hero = {.id = kFriend}}};
    const HeroState theirs(lineUp[0], &lineUp);

    // No promotion, buffs, suit, mastery of treasures, riding or mount; but the relation within its own line-up.
    EXPECT_EQ(theirs.heroHPMax(), 9800 - 350 - 50 - 1000 - 200 - 300 - 400);
    // Starts from the 841 of the full sum and ends at 742: 199 goes out with the player's own
    // bonuses, and the relation's 100 comes in.
    EXPECT_EQ(theirs.heroAtk(), 841 - 34 - 20 - 100 - 20 - 25 + 100);
    EXPECT_TRUE(theirs.GenerateRelationInfo().at(0).Actve);
    EXPECT_FALSE(mine->GenerateRelationInfo().at(1).Actve) << "outside the line-up";
    EXPECT_ANY_THROW(theirs.growth<HeroWearing>().canGhostWear());
}

TEST_F(HeroProperties, HeroesWithoutARecord) {
    const HeroState recruit(g_hero_k.at(kHero));
    // Health counts 1000 / 4, attack 100 * 5, the two defences 50 * 5 and 40 * 5, and the last 60
    // is one level of a skill. The level adds nothing, because the first level's row holds zeros.
    EXPECT_EQ(recruit.power(), 250u + 500 + 250 + 200 + 60);
    EXPECT_TRUE(recruit.is_initial());

    const HeroState lent(g_npc_hero{.hero_id = kHero, .hero_lvl = 11, .hero_stage = 2});
    EXPECT_EQ(lent.heroHPMax(), 1000 + 3000 + 100 + 500);
    EXPECT_EQ(lent.cost(), 0);

    const HeroState npc(HeroState::NpcLook{.heroId = kFriend, .heroIcon = "mask"});
    EXPECT_EQ(npc.npcHeroIcon(), "mask");
    EXPECT_EQ(npc.npcHeroName(), "Yan Kuo");
    EXPECT_EQ(npc.npcSoldierModel(), "soldier_infantry_Male");

    const HeroState rival(HeroState::BareValues{.heroId = kHero, .passivelySkills = {{{}, {}, {}, {3005, 2}}}});
    // The list goes by position, and the fourth position is slot 10. A record's list goes by slot
    // instead, which is why index 3 in fullyGrownHero() lies on another page.
    EXPECT_EQ(rival.growth<HeroPassiveSkills>().get_skill_item_skill(3005)->Slot(), 10);
}

TEST_F(HeroProperties, AHeroWithoutPowerGainsNoPercentage) {
    // The row names no base values, so they are zero and the power is too. The percentage is a
    // share of that power, and it has to come out as 0 and not as the NaN of a division by zero.
    g_hero_k.put({.id = 901, .init_rarity = 1, .aptitude_id = kHero, .prof = 1});
    HeroState nobody(g_hero_k.at(901));
    nobody.updateEmbattlePower({kFriend});
    EXPECT_EQ(nobody.power(), 0u);
    EXPECT_EQ(nobody.EmbattlePowerRelationPercent(), 0);
}

TEST_F(HeroProperties, MasteryNeedsEverySlot) {
    using Mastery = E_g_hero_mastery_type;
    const HeroPtr hero = giveHero(kHero);
    for (const uint16_t id : {2501, 2502, 2503}) giveEquip({.id = id, .level = 35}, hero);
    EXPECT_EQ(hero->GetMasteryLevel(Mastery::equip_levelup), 0);
    EXPECT_EQ(hero->GetCurMasteryStat(Mastery::equip_levelup), nullptr);
    EXPECT_EQ(hero->heroPropertyHeroEquipSuits(), (PropertyMap{{Prop::hp_max, 1000}, {Prop::atk, 100}}));

    // Three pieces at level 35 count for nothing, while a fourth at only 20 brings mastery level
    // 2. This piece is not of the 250x series, and the suit's bonus was already there with three,
    // so suit and mastery are counted apart.
    giveEquip({.id = 2204, .level = 20}, hero);
    EXPECT_EQ(hero->GetMasteryLevel(Mastery::equip_levelup), 2);
    EXPECT_EQ(hero->GetCurMasteryStat(Mastery::equip_levelup)->level, 2);
}

TEST_F(HeroProperties, ListsSortByTheirKeys) {
    using Info = CommonInfoType;
    EXPECT_THAT(HeroState::GetSortParamTypes(HeroSortType::level),
                ElementsAre(Info::onlegion, Info::onArenaBattleArray, Info::onRealTimeFight, Info::level, Info::rarity,
                            Info::breach, Info::id, Info::guid));
    EXPECT_THAT(HeroState::GetSortParamTypes(HeroSortType::lead),
                ElementsAre(Info::lead, Info::power, Info::force, Info::intelligence, Info::morality, Info::luck,
                            Info::id, Info::guid));

    const HeroPtr placed = giveHero(12055), rare = giveHero(15001), trained = giveHero(13002, 30);
    putInTheLineUp({placed});
    // The list starts in the reverse of the first expected order, and the second sort has to
    // reverse it again, so neither check can pass by leaving the list alone. Being placed comes
    // first when sorting by rarity, but has no part in sorting by power.
    std::vector heroes = {trained, rare, placed};
    SortUtil::SortTemp(heroes, SortOrder::Descending, HeroState::GetSortParamTypes(HeroSortType::rarity));
    EXPECT_THAT(heroes, ElementsAre(placed, rare, trained));
    SortUtil::Sort(heroes, SortOrder::Descending, HeroState::GetSortParamTypes(HeroSortType::power));
    EXPECT_THAT(heroes, ElementsAre(trained, rare, placed));
}

TEST_F(HeroProperties, SkillTexts) {
    const g_hero_skill& skill = g_hero_skill_k.at(3012);
    EXPECT_EQ(HeroUtil::GetSkillDesc(kHero, skill, HeroUtil::GetSkillState(skill, 1), false), "Raises Defence by 20%.");
    EXPECT_EQ(HeroUtil::skillLimint(skill), "Only for: Shu");
    // A brace left in a text would be a placeholder that was never filled in.
    for (const g_hero& row : g_hero_k) {
        if (row.type != E_g_hero_type::normal) continue;
        EXPECT_THAT(HeroUtil::GetHeroActivelySkillDesc(row.id, 1) + HeroUtil::GetHeroPassivelySkillDesc(row.id, 1),
                    testing::Not(testing::HasSubstr("{")));
    }
}

}  // namespace
}  // namespace legions
