/*
 * Checks how single legions behave inside a running battle: their stats and modifiers, walking,
 * seeking and fighting, the states that interrupt them, and their buffs, fury and skills. Most
 * tests set up one or two legions a side, act on them through Lua calls and then count logic
 * frames, eight to a second. Failing asserts in the Lua pieces fail the test as well. Ids follow
 * the fixture's order, attackers first, then by row and lane, so the numbers depend on which
 * legions were added.
 */
#include "battle_fixture.h"

namespace legions {
namespace {

using Prof = E_g_profession;
using enum LegionState;

class Legion : public BattleFixture {
public:
    /// Legions 1 and 2, too slow ever to meet.
    void startApart() {
        addIdle(off, 2);
        addIdle(def, 2);
        start();
    }

    // Counts the frames that pass before the condition holds: 0 if it holds already, and 1000 if
    // it never does, so that a broken rule cannot hang the test.
    int framesUntil(const std::function<bool()>& happens) {
        int count = 0;
        for (; !happens() && count < 1000; ++count) frames(1);
        return count;
    }
};

TEST_F(Legion, StatsAreClampedAndRearRowsReachFurther) {
    cs_battle_legion_info& odd = add(off, 0, 2, Prof::archer);
    // Zero health becomes 1, an attack speed of 7 is cut to 5, and zero speed becomes 410 raw. In
    // row 2 the archer's reach grows from 40 to 42, while the lancer, a melee legion, keeps its 2.
    odd.fp_hp_max = odd.fp_motion = 0;
    odd.fp_atk_speed = fp(7).raw();
    add(def, 0, 2, Prof::lancer);
    start();
    EXPECT_EQ(legion(1).getStat(StatID::hp_max), fp(1));
    EXPECT_EQ(legion(1).getStat(StatID::atk_speed), fp(5));
    EXPECT_EQ(legion(1).getStat(StatID::move_speed).raw(), 410);
    EXPECT_EQ(legion(1).getStat(StatID::atk_dist), fp(42));
    EXPECT_EQ(legion(2).getStat(StatID::atk_dist), fp(2));
}

TEST_F(Legion, ModifiersStackAreResetByNameAndExpire) {
    startApart();
    const auto attack = [&] { return legion(1).getStat(StatID::atk); };
    // Modifiers are percentages that add up even under one name: 100 - 10 - 20 is 70.
    lua("bl_setStatMod(1, StatID.atk, -10, 9, 'slow') bl_setStatMod(1, StatID.atk, -20, 9, 'slow')");
    EXPECT_EQ(attack(), fp(70));
    // The reset gives both modifiers of that name the new -5, which makes 90, and a life of 2
    // seconds, 16 frames.
    lua("bl_resetStatMod(1, 'slow', StatID.atk, -5, 2)");
    EXPECT_EQ(attack(), fp(90));
    EXPECT_EQ(framesUntil([&] { return attack() == fp(100); }), 16);
    // Resetting to a time of 0 removes the modifier at once, so the 50 never counts.
    lua("bl_setStatMod(1, StatID.atk, 1, 9, 'x') bl_resetStatMod(1, 'x', StatID.atk, 50, 0)");
    EXPECT_EQ(attack(), fp(100));
    const ExpectedError melee("Cannot change melee legion atk_dist!!!");
    lua("bl_setStatMod(1, StatID.atk_dist, 3, 5) assert(bl_getStat(1, StatID.atk_dist) == 2)");
}

TEST_F(Legion, EqualsMeetInTheirLaneAndFallTogether) {
    add(off, 2);
    add(def, 2);
    start();
    frames(2);
    EXPECT_EQ(legion(1).pos2D(), at(0, -44));
    framesUntil([&] { return legion(1).state() == Attack; });
    EXPECT_EQ(legion(2).attackTarget(), &legion(1));
    // The first blow falls one attack interval, a second, after the attack begins.
    EXPECT_EQ(framesUntil([&] { return legion(2).isWounded(); }), 8);
    EXPECT_EQ(legion(2).hp(), fp(900));
    // The defender was killed before its own update, and struck all the same.
    EXPECT_EQ(runToEnd(*field).type, cs_battle_result_type::draw);
    EXPECT_EQ(legion(2).show(), nullptr);
}

TEST_F(Legion, InfantryTakesTwoMeleeAttackersAndOthersOne) {
    for (const auto& [prof, expected] : {std::pair(Prof::infantry, 2U), std::pair(Prof::lancer, 1U)}) {
        // The record is used for both rounds, so the legions of the first have to go.
        record.off_player = record.def_player = {};
        // Nobody deals damage, so no death frees a place next to the defender.
        for (int row = 0; row < 3; ++row) add(off, 0, row).fp_atk = 0;
        cs_battle_legion_info& front = add(def, 0, 0, prof);
        front.fp_atk = front.fp_motion = 0;
        addIdle(def, 4).fp_atk = 0;
        field = std::make_unique<BattleField>();
        start();
        // At 8 a second a legion walks 1 a frame, so 300 frames let even the last row arrive.
        frames(300);
        EXPECT_EQ(legion(4).interceptors().size(), expected);
        EXPECT_EQ(legion(3).line(), nullptr) << "the one too many has left the lane to seek";
    }
}

TEST_F(Legion, SeekersPreferTheirPreyAndRidersTakeTheFlank) {
    // The attackers' lane holds no enemy, so all three have to seek. Legions 4, 5 and 6 are the
    // infantry, the rider and the archer.
    add(off, 0, 0, Prof::rider);
    add(off, 0, 1, Prof::lancer);
    add(off, 0, 2, Prof::infantry);
    addIdle(def, 2);
    add(def, 3, 0, Prof::rider);
    add(def, 4, 2, Prof::archer);
    start();
    frames(4);
    // The lancer picks the rider in lane 3, although the infantry stands one lane nearer.
    EXPECT_EQ(legion(2).moveTarget(), &legion(5));
    EXPECT_EQ(legion(3).moveTarget(), &legion(4));
    // The rider is still in its own lane and has no target yet; it later picks the archer, the
    // farthest of the three.
    EXPECT_EQ(legion(1).pos2D(), at(-130, -43));
    framesUntil([&] { return legion(1).moveTarget() != nullptr; });
    EXPECT_EQ(legion(1).moveTarget(), &legion(6));
}

TEST_F(Legion, AnArcherTurnsOnTheMeleeLegionThatReachesIt) {
    // Zero attack keeps all three alive, so the change of target cannot come from a death.
    add(off, 2, 0, Prof::archer).fp_atk = 0;
    add(def, 2, 0, Prof::archer).fp_atk = 0;
    add(def, 2, 1).fp_atk = 0;
    start();
    framesUntil([&] { return legion(1).state() == Attack; });
    EXPECT_EQ(legion(1).attackTarget(), &legion(2));
    framesUntil([&] { return legion(3).state() == Attack; });
    frames(1);
    EXPECT_EQ(legion(1).attackTarget(), &legion(3));
}

TEST_F(Legion, AMedicHealsOthersFirstThenItselfThenWaits) {
    addIdle(off, 2).fp_currentHeroHP = fp(950).raw();
    add(off, 2, 1, Prof::medic).fp_currentHeroHP = fp(990).raw();
    addIdle(def, 2);
    start();
    framesUntil([&] { return legion(2).isHealing(); });
    // The medic is wounded too, yet it turns to the other legion first; by the time it is whole
    // itself, that one is back at 1000.
    EXPECT_EQ(legion(2).healTarget(), &legion(1));
    framesUntil([&] { return !legion(2).isWounded(); });
    EXPECT_EQ(legion(1).hp(), fp(1000));
    frames(2);
    EXPECT_FALSE(legion(2).isMoving());
}

TEST_F(Legion, OnlyALongerStunReplacesOneAndAProvocationWaitsForIt) {
    startApart();
    // The stun of 2 seconds does not shorten the one of 3. The provocation is noted at once, but
    // its 4 seconds run while the stun lasts: the stun takes 24 frames, which leaves 8 of the 32
    // for the provoked state.
    lua("bl_stun(1, 3) bl_stun(1, 2) bl_provoke(2, 1, 4) assert(bl_isStun(1) and bl_getProvoker(1) == 2)");
    EXPECT_EQ(framesUntil([&] { return legion(1).state() != Stun; }), 24);
    EXPECT_EQ(legion(1).state(), Provoked);
    EXPECT_EQ(framesUntil([&] { return legion(1).state() == Seek; }), 8);
    // The longer stun takes over, but removing the harmful states lifts it together with the skill
    // lock, and the legion is free after one frame instead of 32.
    lua("bl_stun(1, 1) bl_stun(1, 4) bl_setActiveSkillClosedTimer(1, 9) bl_removeHarmfulStates(1)"
        "assert(not bl_isActiveSkillClose(1))");
    EXPECT_EQ(framesUntil([&] { return legion(1).state() != Stun; }), 1);
}

TEST_F(Legion, RequestsDuringItsOwnUpdateAreDeferredOrRefused) {
    add(off, 2);
    add(def, 2);
    start();
    // The listener runs inside legion 1's own update. There a stun is only noted, so the legion is
    // not yet stunned on the next line, and a dance is refused outright; the stun takes hold once
    // the update is done.
    lua(R"(bo_addEventListener(1, EventType.NormalAttack, '', function()
               bl_stun(1, 1)
               assert(not bl_isStun(1) and not bl_dance(1, 1))
           end))");
    framesUntil([&] { return legion(2).isWounded(); });
    EXPECT_EQ(legion(1).state(), Stun);
}

TEST_F(Legion, AnEndlessChainOfSwitchesIsCutOff) {
    startApart();
    const ExpectedError overflow("switchStateCacheStack_switching_ stack overflow, legionId(13052), stack(,Stun,Stun");
    // Each stun is a second longer than the one before, so it always replaces it and starts the
    // next. Without a limit this would never return.
    lua("bo_addEventListener(1, EventType.StartStun, '', function(_, time) bl_stun(1, time + 1) end) bl_stun(1, 1)");
}

TEST_F(Legion, ADanceEndsWithOneCallEvenWhenThatKillsTheDancer) {
    startApart();
    // The callback kills the dancer while the dance is ending. That death must not end the dance a
    // second time, so the count stays at 1 after the 8 frames.
    lua("assert(bl_dance(1, 1, function() bo_setProp(1, 'calls', bo_getProp(1, 'calls') + 1) bl_takeDamage(2, 1, 5000) "
        "end))");
    EXPECT_EQ(framesUntil([&] { return legion(1).isDestroyed(); }), 8);
    EXPECT_EQ(legion(1).getProp("calls"), fp(1));
}

TEST_F(Legion, AnAmbusherIsUnseenUntilItSprings) {
    add(off, 2);
    add(def, 2, 0, Prof::archer);
    start();
    // A second ambush is refused while the first one lasts. The ambusher springs within 50, before
    // the archer's reach of 40, so it arrives unhurt while the callback has already cost the
    // archer 300.
    lua("assert(bl_ambush(1, 50, function(enemy) bl_takeDamage(1, enemy, 300) end) and not bl_ambush(1, 50))");
    framesUntil([&] { return legion(1).state() == Attack; });
    EXPECT_FALSE(legion(1).ambushing());
    EXPECT_EQ(legion(1).hp(), fp(1000));
    EXPECT_EQ(legion(2).hp(), fp(700));
}

TEST_F(Legion, ALaneThatIsSeenThroughEndsAmbushesAndForbidsThemDuringTheOpening) {
    addIdle(off, 2);
    addIdle(def, 2);
    // Calls Initialize and not start, because start would already pass the opening.
    field->Initialize(record);
    // Only the attackers' ambushes in lane 2 are affected: legion 2 stands in the same lane and
    // may still lie in wait.
    lua("assert(bl_ambush(1, 9)) bl_seeThrough(true, 2) assert(not bl_ambush(1, 9) and bl_ambush(2, 9))");
    EXPECT_FALSE(legion(1).ambushing());
    frames(1);
    lua("assert(bl_ambush(1, 9))");
}

TEST_F(Legion, FuryAndTenacityGrowWithinTheirBounds) {
    cs_battle_legion_info& hero = addIdle(off, 2);
    hero.fp_hero_fury_up_per_timer = fp(8).raw();
    hero.fp_hero_fury_up_per_damaged = fp(3).raw();
    hero.fp_hero_fury_up_per_atk = fp(5).raw();
    addIdle(def, 2);
    start();
    // Tenacity begins at 90 and grows by 16 a second, so the half second of 4 frames brings it to
    // 98, and fury at 8 a second to 4.
    lua("bl_tenacity_unlock(1, 90, 16)");
    frames(4);
    // The hit of 0 brings no fury: 4 + 3 for the hit of 1 + 5 for the attack is 12. Both values
    // then stop at 100, instead of 107 and 103.
    lua(R"(assert(bl_getCurrentFury(1) == 4 and bl_tenacity_getCurrent(1) == 98)
           bl_takeDamage(2, 1, 0) bl_takeDamage(2, 1, 1) bl_normalAttackAddFury(1)
           assert(bl_getCurrentFury(1) == 12)
           bl_addFury(1, 95) bl_tenacity_add(1, 5)
           assert(bl_getCurrentFury(1) == 100 and bl_tenacity_getCurrent(1) == 100))");
}

TEST_F(Legion, HoldsOneBuffOrDebuffOfEachClass) {
    startApart();
    // A buff gives way to another of its class if that is at least as rare, so b is refused and c
    // replaces a. A debuff of the class drives c out whatever its rarity, which leaves 100 - 5 + 7
    // = 102. Setting Max takes d's modifier away, so error is never called for it. removeBuff does
    // not touch the debuff d; the counter goes up only when removeDebuffs ends it.
    lua(R"(removed = 0
           local function state(add, class, rarity, name, mod)
               return add(1, class, 'key', rarity, name, 1, StatID.atk, mod, 'tag_' .. name, function() removed = removed + 1 end)
           end
           local wu, de = BattleStateID.wu, BattleStateID.de
           assert(state(bl_addBuff, wu, 4, 'a', 10) and not state(bl_addBuff, wu, 3, 'b', 20))
           assert(state(bl_addBuff, wu, 4, 'c', 30) and removed == 1 and bl_getStat(1, StatID.atk) == 130)
           assert(state(bl_addDebuff, wu, 1, 'd', -5) and state(bl_addBuff, de, 1, 'e', 7))
           assert(bl_getTag(1, 'tag_d') and not bl_getTag(1, 'tag_c') and bl_getStat(1, StatID.atk) == 102)

           bl_setDebuffStatMod(1, 'd', StatID.Max, 0)
           bl_buffsStatModForeach(1, false, error)
           local seen
           bl_buffsStatModForeach(1, true, function(...) seen = table.concat({ ... }, ' ') end)
           assert(seen == '1 7 1 key 1 e')
           bl_removeBuff(1, 'd') assert(removed == 2)
           bl_removeDebuffs(1) assert(removed == 3))");
    frames(4);
    // Half of e's second is gone, and the reset gives it a full one again: 8 more frames instead
    // of 4.
    lua("bl_resetBuffLifeTime(1, 'e', 1)");
    EXPECT_EQ(framesUntil([&] { return legion(1).battleStates().empty(); }), 8);
    EXPECT_EQ(legion(1).getStat(StatID::atk), fp(100));
}

TEST_F(Legion, CastsOnlyWithFullFuryAndNeitherStunnedNorSealed) {
    giveSkill(addIdle(off, 2), E_g_hero_skill_select_target_type::self);
    addIdle(def, 2);
    start();
    const auto canCast = [&] { return legion(1).canCastActiveSkill(nullptr); };
    // A shorter lock does not cut the longer one, so casting waits the full 2 seconds.
    lua("bl_setActiveSkillClosedTimer(1, 2) bl_setActiveSkillClosedTimer(1, 1)");
    EXPECT_EQ(framesUntil(canCast), 16);
    lua("bl_stun(1, 1)");
    EXPECT_EQ(framesUntil(canCast), 8);
    lua("bl_addFury(1, -0.1)");
    EXPECT_FALSE(canCast());
}

TEST_F(Legion, ASkillFileThatFailsToLoadLeavesTheOthersTheirOwnNumbers) {
    writeScript("skill/second.lua",
                "return function(_, _, legion, id, _, _, c1) bo_setProp(legion, 'got', id + c1) end");
    // The first file cannot be loaded. The second must still get its own id and value, 200 + 0.5,
    // and not those of the skill before it.
    addIdle(off, 2).skills = {{.id = 100, .script = "absent.lua"},
                              {.id = 200, .script = "second.lua", .fp_c1 = fp(0.5).raw()}};
    const ExpectedError missing("Failed to load file");
    start();
    EXPECT_EQ(legion(1).getProp("got"), fp(200.5));
}

}  // namespace
}  // namespace legions
