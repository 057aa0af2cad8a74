/*
 * Puts legions at known places and checks which of them each targeting rule chooses, in what
 * order, and how many random numbers it takes. A test fills the battle record, lets the field read
 * it and then calls selectTargets through a helper that gives back ids. The order of the ids and
 * their repeats count as part of the result. The random pool is watched as well, because its
 * position is shared by the whole battle.
 */
#include "simulation/legion/target_rules.h"

#include "battle_fixture.h"

namespace legions {
namespace {

using enum E_g_hero_skill_select_target_type;
using Prof = E_g_profession;
using Ids = std::vector<int>;

Ids idsOf(const BattleLegion::List& legions) {
    Ids ids;
    for (const BattleLegion* legion : legions) ids.push_back(legion->guid());
    return ids;
}

class TargetRules : public BattleFixture {
public:
    // Positions are relative to the field's axes: x across, y in depth, with the defenders mostly
    // at the greater y.
    struct Stander {
        bool isOff;
        Prof prof;
        double x, y;
        int hp = 1000, atk = 100, fury = 0, faction = 1, category = 1;
    };

    /// They get the ids 1, 2, ... in this order.
    void stand(const std::vector<Stander>& standers) {
        for (const Stander& each : standers) {
            // This reference holds only for this turn of the loop, since the next emplace_back may
            // move the vector's contents.
            cs_battle_legion_info& info = record.script_legions.emplace_back(plainLegion(each.prof));
            info.template_id = static_cast<std::uint16_t>(record.script_legions.size());
            info.fp_currentHeroHP = fp(each.hp).raw();
            info.fp_atk = fp(each.atk).raw();
            info.fp_currentFury = fp(each.fury).raw();
            info.faction = static_cast<std::uint8_t>(each.faction);
            info.category = static_cast<std::uint8_t>(each.category);
        }
        // The record must be complete before the field reads it, which is why the legions are
        // placed in a second loop, found again by the same running number.
        field->Initialize(record);
        for (int id = 0; const Stander& each : standers) {
            field->getOffPlayer(each.isOff)
                .sendScriptReinforcement(*field->findScriptLegion(++id), nullptr, at(each.x, each.y));
        }
    }

    /// Legion 1 casts, and is fighting legion 7.
    void standInOrderOfBattle() {
        // Several distances sit just outside the ranges used below. Legion 5 is 16 away from the
        // caster and still counts within 15, and legion 6 at 40 counts within 39, so a range
        // reaches somewhat past a legion's centre.
        stand({{off, Prof::infantry, 0, 0, 1000, 100, 100},
               {off, Prof::archer, 0, -20, 500, 300, 40, 2},
               {off, Prof::rider, 10, 10, 900, 200, 10, 5, 2},
               {off, Prof::medic, -30, -40, 200, 50, 20},
               {off, Prof::lancer, 0, 16, 800, 150, 100, 2},
               {def, Prof::archer, 0, 40, 1000, 250, 90},
               {def, Prof::infantry, 0, 4, 600, 100, 10},
               {def, Prof::rider, 30, -10, 300, 400, 50},
               {def, Prof::medic, -10, 60, 900, 60, 70}});
        // Rules about the current target take it from this state; without it the caster would have
        // none.
        legion(1).switchState(SwitchState_Attack{&legion(7)});
    }

    /// Into one list, which keeps what the selection before chose, as a field keeps one from cast to cast.
    Ids select(E_g_hero_skill_select_target_type rule, double value1 = 0, double value2 = 0, int caster = 1) {
        const cs_battle_skill skill{
            .targetType = idOf(rule), .fp_targetValue1 = fp(value1).raw(), .fp_targetValue2 = fp(value2).raw()};
        // A rule must clear the list itself, or the ids of the case before would show up in the
        // next one.
        selectTargets(legion(caster), skill, kept);
        return idsOf(kept);
    }

    BattleLegion::List kept;
};

TEST_F(TargetRules, EveryRule) {
    struct Case {
        E_g_hero_skill_select_target_type rule;
        double value1, value2;
        Ids expected;
        // The random choices that the rule makes, zero for a rule that takes no chance.
        std::size_t draws = 0;
    };
    // Every draw is 0, and so picks the first of its pool.
    record.randoms.assign(100, 0);
    // Some rows hold edge cases. A count of 2.9 gives two legions, 9 gives the four there are, and
    // -1 gives none. The profession 256 + 9 is cut to its low eight bits. In {1, 3, 1} the caster
    // is nearest to itself and is then added again. Asking five of four enemies gives the remote 6
    // and 9, then 7 and 8, and then starts over with 6.
    const Case cases[] = {
        {legion_current_target, 0, 0, {7}},
        {enemy_legion_fury_maximum, 2.9, 0, {6, 9}},
        {distance_army_recently_enemy, 2, 0, {8, 7}},
        {enemy_all, 0, 0, {6, 7, 8, 9}},
        {army_all, 0, 0, {1, 2, 3, 4, 5}},
        {self_range_enemy, 39, 0, {6, 7, 8}},
        {target_range_enemy, 33, 0, {7, 8}},
        {repet_random_enemy, 3, 0, {6, 6, 6}, 3},
        {self, 0, 0, {1}},
        {self_and_nearest_army, 2, 0, {1, 3, 1}},
        {distance_enemy_recently_army, 2, 0, {5, 3}},
        {army_most_loss_hp_percent, 2, 0, {4, 2}},
        {enemy_most_loss_hp_percent, 1, 0, {8}},
        {nearest_enemy, 9, 0, {6, 7, 8, 9}},
        {self_and_range_enemy, 15, 0, {3, 5, 1}},
        {from_self_recent, 2, 0, {5, 3}},
        {army_all_enemy, 0, 0, {2, 4}},
        {unrepet_random_enemy_remote, 5, 0, {6, 9, 7, 8, 6}, 5},
        {enemy_all_remote, 0, 0, {6, 9}},
        {unrepet_random_enemy, 3, 0, {7, 8, 6}, 3},
        {army_all_melee, 0, 0, {1, 3, 5}},
        {army_fury_minimum, 4, 0, {2, 3, 4}},
        {enemy_atk_highest_remote, 1, 0, {6}},
        {self_and_range_discontinuous_enemy, 5, 3, {7, 1, 7}, 3},
        {self_and_distance_enemy_recently_army, 1, 0, {5, 1}},
        {enemy_buff_maximum_and_nearest_self_army_melee, 0, 0, {8, 3}},
        {army_faction, 2, 0, {2, 3, 5}},
        {rect_enemy, 20, 60, {6, 7, 9}},
        {forward_target_rect_enemy, 4, 45, {7}},
        {self_nearest_enemy, 1, 0, {8}},
        {unrepet_random_army, 4, 0, {1, 3, 5, 2}, 4},
        {distance_army_recently_enemy_not_engage_self, 2, 0, {6, 8}},
        {forward_target_rect_army, 30, 20, {3, 5}},
        {target_range_army, 11, 0, {1, 3, 5}},
        {rect_army, 4, 20, {1, 5}},
        {target_and_range_discontinuous_enemy, 5, 3, {7, 1, 7}, 3},
        {distance_enemy_furthest_enemy, 2, 0, {9, 9}},
        {distance_enemy_furthest_army, 1, 0, {4}},
        {target_range_army_enemy, 5, 0, {1, 7}},
        {distance_enemy_recently_army_except_self, 3, 0, {2, 3, 5}},
        {army_most_loss_hp_percent_except_self, 1, 0, {4}},
        {army_profession, 256 + 9, 0, {4}},
        {enemy_profession, 3, 0, {8}},
        {target_crossroad, 80, 30, {7, 8, 6}},
        {army_and_enemy_all, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {army_atk_highest, 2, 0, {3, 2}},
        {army_category, 2, 0, {3}},
        {enemy_atk_highest, 1, 0, {8}},
        {lead_all_enemy, 1, 0, {}},
        {nearest_enemy, -1, 0, {}},
    };
    // The zeros must be in the record by now, since this call hands it to the field. The cases
    // make 21 draws in all and use 42 of the 100.
    standInOrderOfBattle();
    // Legion 7 gets a buff too, yet the rule for the most buffs is expected to choose 8.
    lua("bl_addBuff(8, 0, 'k', 1, 'n', 9, StatID.dfn, 1) bl_addBuff(7, 0, 'k', 1, 'n', 9, StatID.Max, 0)");
    for (const Case& each : cases) {
        SCOPED_TRACE(enumName(each.rule));
        const std::size_t before = field->rnPool().position();
        EXPECT_EQ(select(each.rule, each.value1, each.value2), each.expected);
        // One draw moves the pool by two places, so a rule with three draws moves it by six.
        EXPECT_EQ(field->rnPool().position() - before, 2 * each.draws);
        EXPECT_EQ(ruleDrawsFromPool(idOf(each.rule)), each.draws > 0);
    }
}

TEST_F(TargetRules, DepthIsSeenFromTheCastersSide) {
    standInOrderOfBattle();
    // Legion 7 is a defender, so the sides swap: its deepest enemy is 5 at y = 16, and its own
    // foremost legion is 8 at y = -10.
    EXPECT_EQ(select(distance_army_recently_enemy, 1, 0, 7), Ids{5});
    EXPECT_EQ(select(distance_enemy_recently_army, 1, 0, 7), Ids{8});
}

TEST_F(TargetRules, ADeadTargetIsACentreOnlyForTheChainAndTheMixedCircle) {
    standInOrderOfBattle();
    kill(7);
    for (const auto rule :
         {legion_current_target, target_range_enemy, target_range_army, forward_target_rect_army, target_crossroad}) {
        // A range of 100 would cover every legion here, so an empty answer comes from the dead
        // target and not from the distance.
        EXPECT_EQ(select(rule, 100, 100), Ids{}) << enumName(rule);
    }
    // The dead legion 7 still marks the centre at (0, 4) but is not chosen itself; legion 1 is 4
    // away from it and is.
    EXPECT_EQ(select(target_range_army_enemy, 5), Ids{1});
    EXPECT_EQ(select(target_and_range_discontinuous_enemy, 5, 3), (Ids{1, 1, 1}));
    EXPECT_EQ(field->rnPool().position(), 0U);
}

TEST_F(TargetRules, SortingKeepsItsOwnOrderOfEqualDistances) {
    stand({{off, Prof::infantry, 2, 0},
           {off, Prof::infantry, 0, 2},
           {off, Prof::infantry, 1, 0},
           {off, Prof::infantry, -2, 0},
           {off, Prof::infantry, 0, 0}});
    BattleLegion::List targets = field->legions();
    sortByDistance(targets, at(0, 0));
    // Legions 1, 2 and 4 are all 2 away, and a stable sort would leave them as 1, 2, 4. The order
    // 2, 4, 1 is the one to keep, so std::stable_sort cannot take its place.
    EXPECT_EQ(idsOf(targets), (Ids{5, 3, 2, 4, 1}));
}

TEST_F(TargetRules, ThePreviewDrawsNothing) {
    giveSkill(addIdle(off, 0), repet_random_enemy);
    addIdle(def, 0);
    // Asks for one target, so that a preview which did draw would have a reason to move the pool.
    record.off_player.legions[0].skills[0].fp_targetValue1 = fp(1).raw();
    record.randoms = {1, 2, 3};
    start();
    // A rule that depends on chance has no preview: drawing for it would shift the numbers that
    // the battle itself uses later.
    EXPECT_FALSE(legion(1).previewActiveSkillTargets());
    EXPECT_EQ(field->rnPool().position(), 0U);
}

}  // namespace
}  // namespace legions
