/*
 * Drives a running battle through Lua snippets and checks what host functions return, what they
 * log and when callbacks run. The fixture starts a small battle and defines a note function whose
 * marks build up a trace, which shows the order of timers, events and frames. The tests cover bad
 * arguments, fallen legions, timers and listeners that change while they run, failing scripts and
 * the lifetime of script functions. The last two tests look at the conversion and sharing of
 * script texts without a battle.
 */
#include "battle_fixture.h"
#include "script/chunks/compiled_chunk.h"
#include "script/lua_state.h"
#include "simulation/scripting/script_names.h"

namespace legions {
namespace {

class Scripting : public BattleFixture {
public:
    Scripting() {
        // Ids follow the order of creation: this is legion 1, the next is legion 2, and the first
        // object or reinforcement made by a test becomes 3.
        addIdle(off, 1).stage = 3;
        addIdle(def, 3, 1);
        record.script_legions = {{}, plainLegion(E_g_profession::archer)};
        // Template 77 is the legion that scripts can send for as a reinforcement. It takes no part
        // in the battle until then.
        record.script_legions[1].template_id = 77;
        record.script_legions[1].line = -1;
        start();
        // Calling note returns a closure, so the same helper serves as a callback, note('a'), and
        // as an immediate mark, note('a')(). The trace is global because each lua call is a chunk
        // of its own.
        lua("trace = '' function note(mark) return function() trace = trace .. mark end end");
    }

    /// Runs the frames one by one, marking the end of each with a full stop.
    void expectTrace(int frameCount, const std::string& expected) {
        for (int i = 0; i < frameCount; ++i) {
            frames(1);
            lua("note('.')()");
        }
        // The trace is also the message of the assertion, so a failure shows what really happened.
        // It is cleared afterwards, so that successive expectations are independent.
        lua(fmt::format("assert(trace == '{}', trace) trace = ''", expected));
    }
};

TEST_F(Scripting, OffersEveryFamilyOfHostFunctionsAndTheEnumerations) {
    // Functions are counted by the lower-case prefix of their names, so a host function that is
    // added or lost has to be reflected in these counts.
    lua(R"(local counts = {}
           for name, value in pairs(_G) do
               local family = name:match('^(%l+)_')
               if family and type(value) == 'function' then counts[family] = (counts[family] or 0) + 1 end
           end
           local expected = { bo = 16, bdo = 3, bl = 75, bp = 7, bli = 3, sys = 23, math = 6, dlg = 7, guide = 1 }
           for family, count in pairs(expected) do assert(counts[family] == count, family .. counts[family]) end
           assert(StatID.Max == 32 and BattleStateID.yun == 4 and EventType.AttackedCancle == 15 and E_g_profession.medic == 9))");
}

TEST_F(Scripting, NoHostFunctionFailsWhateverItIsGiven) {
    // Legion 2 falls first, so that the values below include the id of a dead legion beside
    // living, unknown and negative ones.
    kill(2);
    legion(2).checkDie();
    const ExpectedError complaints("");
    // The names are gathered before anything is called, because a table must not gain fields while
    // pairs walks it. math_sqrt is left out since it raises an error on a negative number. Each
    // other function is called bare and then with all 100 pairs of the ten values. The property
    // set at the end proves that the script got that far.
    lua(R"(local values = { 0, 1, 2, bdo_create(0, 0, 0, 0, 0, 0), -1, 99999, 'x', true, {}, function() end }
           local names = {}
           for name in pairs(_G) do
               if name:match('^%l+_') and name ~= 'math_sqrt' then names[#names + 1] = name end
           end
           for _, name in ipairs(names) do
               _G[name]()
               for _, first in ipairs(values) do
                   for _, rest in ipairs(values) do _G[name](first, rest, rest, rest, rest, rest, rest) end
               end
           end
           bo_setProp(1, 'came through', 1))");
    EXPECT_EQ(legion(1).getProp("came through"), fp(1));
    // The battle must still be able to finish after all these calls.
    runToEnd(*field);
}

TEST_F(Scripting, StatsReadTogetherComeInTheirOrderHoweverMany) {
    // The modifier takes the attack of 100 down to the 90 expected below.
    lua("bl_setStatMod(1, StatID.atk, -10, 9, 'slow')");
    // The 40 repeated stats make 42 results in all. Asking for no stats returns no values at all,
    // not even nil.
    lua(R"(local more = {}
           for i = 1, 40 do more[i] = StatID.atk_speed end
           local read = { bl_getStats(1, StatID.atk, StatID.hp_max, table.unpack(more)) }
           assert(#read == 42 and read[1] == 90 and read[2] == bl_getStat(1, StatID.hp_max), #read)
           assert(read[42] == bl_getStat(1, StatID.atk_speed) and select('#', bl_getStats(1)) == 0))");
}

TEST_F(Scripting, AStatSetReadsItsStatsInTheirOrderAsTheyAreNow) {
    // Sets get consecutive ids, even an empty one. A set holds which stats to read and not their
    // values: the second set is made before the modifier, yet reads 90 after it, and it serves
    // legion 2 as well.
    lua(R"(local more = {}
           for i = 1, 40 do more[i] = StatID.atk_speed end
           local first = bl_statSet(StatID.atk, StatID.hp_max, table.unpack(more))
           local second, empty = bl_statSet(StatID.atk), bl_statSet()
           assert(first > 0 and second == first + 1 and empty == first + 2)
           local read = { bl_getStatSet(1, first) }
           assert(#read == 42 and read[1] == 100 and read[2] == bl_getStat(1, StatID.hp_max), #read)
           assert(read[42] == bl_getStat(1, StatID.atk_speed) and select('#', bl_getStatSet(1, empty)) == 0)
           bl_setStatMod(1, StatID.atk, -10, 9, 'slow')
           assert(bl_getStatSet(1, second) == 90 and bl_getStatSet(2, second) == bl_getStat(2, StatID.atk)))");
}

TEST_F(Scripting, RefusedCallsAreLoggedAndGiveNeutralResults) {
    // Each check is an expression that must hold although the call in it is refused. Neutral
    // results keep their number, so bo_getPos still gives two values and a script can go on
    // calculating. A wrong stat in a list does not displace the ones after it. As 0 is what a
    // refused bl_statSet returns, it never names a set.
    const std::pair<const char*, const char*> cases[] = {
        {"select(2, bl_getStartGrid(0)) == -1", "BattleError bl_getStartGrid: bl is null"},
        {"bl_getPlayer(9) == true", "BattleError bl_getPlayer"},
        {"bl_getLine(9) == nil", "BattleError bl_getLine"},
        {"bo_getType(0) == 'Unknown'", "BattleError bo_getType"},
        {"select('#', bo_getPos(0)) == 2", "BattleError bo_getPos"},
        {"bl_getHp(bdo_create()) == 0", "BattleError bl_getHp"},
        {"not bdo_destroy(1) and bo_isValid(1)", "BattleError bdo_destroy"},
        {"bl_getProvoker(0) == 0", "bl_getProvoker"},
        {"bl_getStat(1, StatID.Max) == 0", "BattleError"},
        {"select('#', bl_getStats(9, StatID.atk, StatID.dfn)) == 2 and bl_getStats(9, StatID.atk) == 0",
         "BattleError bl_getStats"},
        {"select(2, bl_getStats(1, StatID.Max, StatID.atk)) == bl_getStat(1, StatID.atk)", "there is no stat 32"},
        {"bl_statSet(StatID.atk, StatID.Max) == 0", "there is no stat 32"},
        {"select('#', bl_getStatSet(1, 0)) == 0", "BattleError bl_getStatSet: there is no set 0"},
        {"select('#', bl_getStatSet(1, 7)) == 0", "BattleError bl_getStatSet: there is no set 7"},
        {"bl_getStatSet(9, bl_statSet(StatID.atk, StatID.dfn)) == 0", "BattleError bl_getStatSet"},
        {"bli_getCenter(5) == 0", "BattleError"},
        {"bp_sendReinforcement(true, 77, -1) == 0", "BattleError"},
        {"bl_addBuff(1, 5, 'k', 1, 'n') == false", "bl_addBuff: battleStateId is invalid. 5"},
        {"bl_addDebuff(1, 0, 'k', 1) == false", "bl_addDebuff: name Is Null"},
        {"bl_addBuff(1, 0, 'k', 1, 'n', 1, 40) == false", "there is no stat 40"},
        {"bp_createMirrorLegion(true, 1, 0) == 0", "target is null"},
        {"not bl_showSkillName(1, 5)", "not find key 5  BattleLegion template_id:13052"},
    };
    for (const auto& [check, error] : cases) {
        SCOPED_TRACE(check);
        const ExpectedError refusal(error);
        // The parentheses keep a check that contains operators of its own together. The outcome
        // travels back as a property, 1 or 0, because lua returns nothing here.
        lua(fmt::format("bo_setProp(1, 'held', ({}) and 1 or 0)", check));
        EXPECT_EQ(legion(1).getProp("held"), fp(1));
    }
}

TEST_F(Scripting, AHostFunctionGivenNoObjectSaysWhichItIs) {
    // Each called with an id that names nothing, and otherwise fitting arguments.
    const char* const calls[] = {"bdo_destroy(99)",
                                 "bdo_moveTo(99, 0, 0, 0, 1, 0)",
                                 "bo_addEventListener(99, 1, '', function() end)",
                                 "bo_addVFX(99, 'x', 1, 't', false)",
                                 "bo_cancelTimer(99, 1)",
                                 "bo_getDir(99)",
                                 "bo_getHeight(99)",
                                 "bo_getPos(99)",
                                 "bo_getProp(99, 'x')",
                                 "bo_getRadius(99)",
                                 "bo_playAudio(99, 'x')",
                                 "bo_removeEventListener(99, 1, '')",
                                 "bo_removeVFX(99, 'x')",
                                 "bo_setDir(99, 0, 1)",
                                 "bo_startTimer(99, 1, 1, function() end)",
                                 "bl_addFury(99, 1)",
                                 "bl_addIcon(99, 'x')",
                                 "bl_clustersVFXMoveToBl(99, 'x', 1, 1, 0, false)",
                                 "bl_getAtkType(99)",
                                 "bl_getAxis(99)",
                                 "bl_getCategory(99)",
                                 "bl_getCurrentFury(99)",
                                 "bl_getFaction(99)",
                                 "bl_getGender(99)",
                                 "bl_getHp(99)",
                                 "bl_getLine(99)",
                                 "bl_getProf(99)",
                                 "bl_getSoldiersType(99)",
                                 "bl_getStat(99, 0)",
                                 "bl_getTarget(99)",
                                 "bl_getTemplateId(99)",
                                 "bl_isActiveSkillClose(99)",
                                 "bl_isAlive(99)",
                                 "bl_isMelee(99)",
                                 "bl_isMirrorLegion(99)",
                                 "bl_isReinforcement(99)",
                                 "bl_isStun(99)",
                                 "bl_normalAttackAddFury(99)",
                                 "bl_removeIcon(99, 'x')",
                                 "bl_resetStatMod(99, 'x', 0, 1, 1)",
                                 "bl_setActiveSkillShowLayerFunc(99, print)",
                                 "bl_setDisplaySettings(99, 'x', true)",
                                 "bl_setNormalAttackDamageFunc(99, print)",
                                 "bl_setStatMod(99, 0, 1, 1, 'x')",
                                 "bl_showShieldText(99, 1)",
                                 "bl_showText(99, 'x', 'x')",
                                 "bl_showText_qinglongCultivate(99, 'x', 1)",
                                 "bl_stun(99, 1, '', '', false)",
                                 "bl_takeDamage(99, 1, 1, false, 0)",
                                 "bl_takeHeal(99, 1, 1, 0, false)",
                                 "bl_clustersCreateVFXPeriodically_start(99, 'x', 1, 1)",
                                 "bl_removeBuff(99, 'x')",
                                 "bl_removeDebuffs(99)",
                                 "bl_resetDebuffLifeTime(99, 'x', 1)",
                                 "bl_setBuffStatMod(99, 'x', 0, 1)",
                                 "bl_buffsStatModForeach(99, true, print)",
                                 "bl_removeHarmfulStates(99)",
                                 "bl_push(99, 1)"};
    for (const std::string call : calls) {
        const std::string name = call.substr(0, call.find('('));
        // The functions for buffs, debuffs and harmful states word their refusal differently.
        // Looking for uff finds Buff, buffs and Debuff alike, and the one name without it is added
        // by hand.
        const bool isState = name.find("uff") != std::string::npos || name == "bl_removeHarmfulStates";
        SCOPED_TRACE(call);
        const ExpectedError refusal(isState ? name + ": bl is invalid." : "BattleError " + name);
        lua(call);
        // Exactly one message is expected, so a function has to stop at the missing object and not
        // go on to complain about its consequences.
        EXPECT_EQ(refusal.count(), 1);
    }
}

TEST_F(Scripting, AFallenLegionsStatesCanBeReadAndClearedButNoneAddedOrChanged) {
    // The modifiers add up to 10 + 5 - 3 = 12. The attack before them is kept in a global, so that
    // the later chunks can compare with it.
    lua(R"(atk = bl_getStat(2, StatID.atk)
           bl_addBuff(2, 0, 'k', 1, 'up', 9, StatID.atk, 10) bl_addBuff(2, 1, 'k', 1, 'on', 9, StatID.atk, 5)
           bl_addDebuff(2, 2, 'k', 1, 'down', 9, StatID.atk, -3))");
    kill(2);
    legion(2).checkDie();
    ASSERT_TRUE(legion(2).isDead());

    const std::pair<const char*, const char*> refused[] = {
        {"bl_addBuff(2, 3, 'k', 1, 'n', 9, StatID.atk, 1)", "bl_addBuff: bl is invalid."},
        {"bl_addDebuff(2, 3, 'k', 1, 'n', 9, StatID.atk, 1)", "bl_addDebuff: bl is invalid."},
        {"bl_setBuffStatMod(2, 'up', StatID.atk, 50)", "bl_setBuffStatMod: bl is invalid."},
        {"bl_setDebuffStatMod(2, 'down', StatID.atk, -50)", "bl_setDebuffStatMod: bl is invalid."},
        {"bl_stun(2, 1, '', '', false)", "BattleError bl_stun"},
        {"bl_addFury(2, 10)", "BattleError bl_addFury"},
        {"bl_tenacity_unlock(2, 1, 1)", "bl_tenacity_unlock"},
        {"bl_tenacity_add(2, 1)", "bl_tenacity_add"},
    };
    for (const auto& [call, error] : refused) {
        SCOPED_TRACE(call);
        const ExpectedError refusal(error);
        lua(call);
        EXPECT_EQ(refusal.count(), 1);
    }
    // None of the refused calls has changed the sum of the modifiers.
    lua("assert(bl_getStat(2, StatID.atk) == atk + 12)");

    // None of these logs anything on a fallen legion.
    lua(R"(local seen = ''
           bl_buffsStatModForeach(2, true, function(stat, mod, id, key, rarity, name) seen = seen .. name .. mod end)
           assert(seen == 'up10on5', seen)
           bl_resetBuffLifeTime(2, 'up', 99) bl_resetDebuffLifeTime(2, 'down', 77) bl_removeHarmfulStates(2))");
    EXPECT_EQ(legion(2).battleStates()[0].lifeTime, fp(99));
    // The debuff is still third in the list, so bl_removeHarmfulStates has not removed it.
    EXPECT_EQ(legion(2).battleStates()[2].lifeTime, fp(77));
    // The attack follows each removal: without the buff of 10 it is 5 - 3 = 2 above the start,
    // without the debuff 5, and at last it is back where it was.
    lua(R"(bl_removeBuff(2, 'up') assert(bl_getStat(2, StatID.atk) == atk + 2)
           bl_removeDebuffs(2) assert(bl_getStat(2, StatID.atk) == atk + 5)
           bl_removeBuffs(2) assert(bl_getStat(2, StatID.atk) == atk))");
    EXPECT_TRUE(legion(2).battleStates().empty());
}

/// Hears the tips of a hero's cultivation, which a battle shows only when its record asks for them.
struct CultivationTips : IBattleTips {
    void ShowQingLongCultivate(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

class Cultivation : public BattleFixture {
public:
    // The flag and the listener are set before the battle starts. The test keeps its own share of
    // the listener and can read the tips afterwards. Each test calls this once, as it adds both
    // legions anew.
    std::vector<std::string> shownFor(bool isEnabled, const std::string& call) {
        addIdle(off, 1);
        addIdle(def, 3).template_id = 13052;
        record.doesQingLongUpgradeHero = isEnabled;
        const auto tips = std::make_shared<CultivationTips>();
        field->listeners().uiTipsMgr = tips;
        start();
        lua(call);
        return tips->shown;
    }
};

TEST_F(Cultivation, AHerosTipComesWithItsNumberOnlyWhereTheRecordAsksForIt) {
    // The two parts of the tip are joined without a space, and the number fills the place in the
    // second one.
    EXPECT_EQ(shownFor(true, "bl_showText_qinglongCultivate(2, 'ui_juezhan_rivalType_npc', 7)"),
              std::vector<std::string>{"Shi JianGuard of 7"});
}

TEST_F(Cultivation, NoTipWhereTheRecordDoesNotAskForIt) {
    EXPECT_TRUE(shownFor(false, "bl_showText_qinglongCultivate(2, 'ui_juezhan_rivalType_npc', 7)").empty());
}

TEST_F(Scripting, ReadsLegionsPlayersAndLanes) {
    lua(R"(local function all(...) return table.concat({ ... }, ' ') end
           assert(all(bl_getStartGrid(2)) == '3 1' and all(bo_getPos(2)) == '65 95' and all(bo_getDir(2)) == '0 -1')
           assert(bl_getPlayer(1) and not bl_getPlayer(2) and bl_getLine(1) == 1 and bl_getStage(1) == 3)
           assert(bo_getType(1) == 'BattleLegion' and bo_getHeight(1) == 4 and bl_getTarget(1) == 0)
           assert(all(bli_getCenter(0)) == '-130 0' and all(bli_getBrokethroughPos(4, false)) == '130 -195')
           assert(bp_findLegionById(false, 13052) == 2 and bp_findLegionById(false, 1) == 0)
           bp_radiusForeach(false, 65, 90, 4, note('in')) bp_radiusForeach(false, 65, 90, 3.9, note('out'))
           assert(trace == 'in' and sys_getDurationTime() == 60 and math_range(2, 4) == 3)
           assert(all(math_getAxisPosToPos(0, 0, 0, 5, 0, 5)) == '315 90 0')
           assert(all(math_getMatrix4x4MultiplyPoint(1, 2, 3, 0, 90, 0, 0, 0, 10)) == '11 2 3'))");
}

TEST_F(Scripting, ReinforcementsJoinAtOnceEvenInTheMiddleOfAWalk) {
    // An unknown template gives 0 and creates nothing. In the walk legion 2 marks itself, its
    // reinforcement raises the event with id 3, and the same walk then reaches legion 3, hence 2,
    // +3, 3.
    lua(R"(sys_addEventListener(EventType.CreateReinforcement, '', function(legion) note('+' .. legion)() end)
           assert(bp_sendReinforcement(false, 5, 0, 0, 0) == 0)
           bp_legionsForeach(false, function(legion)
               note(legion)()
               if legion == 2 then assert(bl_isReinforcement(bp_sendReinforcement(false, 77, 4, 7, 8))) end
           end)
           assert(trace == '2+33', trace)
           assert(bl_getLine(bp_createMirrorLegion(true, 1, 3)) == nil))");
    // Legion 4 is the mirror of legion 3 and stands where that one was sent.
    EXPECT_EQ(legion(4).pos2D(), at(7, 8));
}

TEST_F(Scripting, TimersCountWholeFramesAndMayStartAndCancelEachOther) {
    // A frame lasts 0.125, so 0.25 takes two frames and 0.3 is rounded up to three. The third
    // argument is the number of runs: a ends after its second at frame 6, while 0 and -1 go on
    // without limit. Both timers named b exist side by side.
    lua("sys_startTimer('a', 0.3, 2, note('a')) sys_startTimer('b', 0.25, 0, note('b')) sys_startTimer('b', 0, -1, "
        "note('c'))");
    expectTrace(7, "c.bc.ac.bc.c.abc.c.");
    // Cancelling b ends both timers of that name. The callback then cancels itself and a timer
    // whose turn has not come, and starts twenty more, enough to make a list grow while it is
    // being walked. They already count the current frame, so the last one writes its n before the
    // first full stop.
    lua(R"(sys_cancelTimer('b')
           sys_startTimer('self', 0, 0, function()
               sys_cancelTimer('self') sys_cancelTimer('later') note('s')()
               for i = 1, 20 do sys_startTimer('new', 0.125, 1, note(i == 20 and 'n' or '')) end
           end)
           sys_startTimer('later', 0, 0, note('never')))");
    expectTrace(2, "sn..");
}

TEST_F(Scripting, ATimerThatEndsItsOwnerEndsTheStep) {
    const ExpectedError refused("BattleScriptTimer.cancelAll: Timers is executing.");
    // A timer hands the id of its owner to its callback, which is why bdo_destroy can be passed as
    // it is. The object's listener gets the id twice, hence 33, and destroying the object again
    // from there does not raise the event a second time. Neither owner reaches its next timer. The
    // reinforcement leaves the attackers a legion when legion 1 falls.
    lua(R"(local object = bdo_create(0, 0, 0, 0, 0, 0)
           bo_startTimer(object, 'end', 0, 0, bdo_destroy) bo_startTimer(object, 'next', 0, 0, note('never'))
           bo_addEventListener(object, EventType.Destroy, '', function(a, b) note(a .. b)() bdo_destroy(a) end)
           bo_startTimer(1, 'end', 0, 0, function(legion) note('x')() bl_takeDamage(2, legion, 5000) end)
           bo_startTimer(1, 'next', 0, 0, note('never'))
           bp_sendReinforcement(true, 77, 0, 0, -100))");
    // The legion's timers run in the first frame, those of the newly created object from the
    // second on.
    expectTrace(3, "x.33..");
    EXPECT_EQ(field->findObject(3), nullptr);
}

TEST_F(Scripting, ListenersComeAndGoWhileTheirEventIsRaised) {
    // The walk goes by position through the live list. When once removes itself, c moves into the
    // place just visited, so this round goes on to the newly added d, and c is heard from the next
    // round on. Before that, the removals by name take away b and leave a, and the one without a
    // name removes neither.
    lua(R"(local function listen(name, listener) bo_addEventListener(1, EventType.Damage, name, listener) end
           local function raise(expected) trace = '' bl_takeDamage(2, 1, 1) assert(trace == expected, trace) end
           listen('twice', note('a')) listen('twice', note('b'))
           raise('ab')
           bo_removeEventListener(1, EventType.Damage, 'twice') bo_removeEventListener(1, EventType.Damage, 'twice')
           bo_removeEventListener(1, EventType.Damage)
           raise('a')
           listen('once', function() bo_removeEventListener(1, EventType.Damage, 'once') listen('', note('d')) end)
           listen('', note('c'))
           raise('ad')
           raise('acd'))");
}

TEST_F(Scripting, ADynamicObjectFliesFromTheNextFrameOnAndExpires) {
    // At a speed of 16 and 0.125 per frame the object covers 2 each frame. Launched in frame 1 it
    // moves from frame 2 on, is at 4 when its timer runs in frame 3 and reaches 8 in frame 5. Its
    // life of 1 is eight frames long, so it ends in frame 9. The note takes the first of the two
    // coordinates and ignores the other.
    lua(R"(sys_startTimer('launch', 0, 1, function()
               shot = bdo_create(0, 0, 0, 0, 0, 1)
               assert(select(2, bo_getDir(shot)) == 1)
               bo_addEventListener(shot, EventType.Reach, '', note('R'))
               bo_addEventListener(shot, EventType.Destroy, '', note('D'))
               bo_startTimer(shot, '', 0.25, 1, function() note(bo_getPos(shot))() end)
               bdo_moveTo(shot, 8, 0, 0, 16, 0)
           end))");
    expectTrace(10, "..4..R....D..");
}

TEST_F(Scripting, FailuresOfScriptsAreLoggedAndTheBattleGoesOn) {
    const ExpectedError raised("boom"), hostFailure("Input Error"),
        syntax("error loading module 'bad' from file 'bad.lua'"), missing("Failed to load"), runaway("overflow");
    writeScript("bad.lua", "return return");
    // Each failure sits in a callback of its own, so the final mark shows that none of them kept
    // the later timers from running. A failing host function is logged even when the script
    // catches it with pcall. The listener raises the very event it listens to and so recurses
    // until the stack overflows. The last timer is started by a coroutine that has finished by the
    // time it runs.
    lua(R"(sys_startTimer('', 0, 1, function() error('boom') end)
           sys_startTimer('', 0, 1, function() pcall(math_sqrt, -1) end)
           sys_startTimer('', 0, 1, function() require('bad') end)
           sys_startTimer('', 0, 1, function() require('no.such') end)
           bo_addEventListener(1, EventType.EvadeDamag, '', function() bl_evadeDamage(0, 1) end)
           sys_startTimer('', 0, 1, function() bl_evadeDamage(0, 1) end)
           coroutine.wrap(function() sys_startTimer('', 0, 1, note('after')) end)())");
    expectTrace(1, "after.");
}

TEST_F(Scripting, AFileIsReadOnceABattleAndAfreshByTheNext) {
    writeScript("twice.lua", "bo_setProp(1, 'read', 1)");
    field->seDoScript("twice.lua");
    writeScript("twice.lua", "bo_setProp(1, 'read', 22)");
    field->seDoScript("twice.lua");
    // The second version would have set 22, so the battle has kept what it read the first time.
    EXPECT_EQ(legion(1).getProp("read"), fp(1));

    // A new field brings a new interpreter, which knows nothing of the files read by the last one.
    field = std::make_unique<BattleField>();
    start();
    field->seDoScript("twice.lua");
    EXPECT_EQ(legion(1).getProp("read"), fp(22));
}

TEST_F(Scripting, AFunctionMayOutliveItsInterpreter) {
    writeScript("kept.lua", "return function() error('called') end");
    const ScriptFunc kept = field->seDoScript("kept.lua");
    EXPECT_TRUE(kept);
    // The interpreter goes with the field while the test still holds the function.
    field.reset();
    // The call must do nothing: if the function ran, its error would be logged and fail the test.
    kept.call();
}

TEST(ScriptNames, ConvertEachTextOnceAndKeepItInPlace) {
    ScriptNames names;
    // Texts that no file of the content holds, which earlier battles of the thread may have taught it.
    const std::string& wait = names.of(u"wait for the test");
    EXPECT_EQ(wait, "wait for the test");
    // The dragon lies outside the basic plane and takes two UTF-16 units, which have to be joined
    // into one character of UTF-8.
    EXPECT_EQ(names.of(u"héros \U0001F409"), "héros \U0001F409");
    EXPECT_EQ(names.of(u"\U0001F409"), "\U0001F409");
    for (int i = 0; i < 100; ++i) names.of(u"test" + std::u16string(i, u'x'));
    // The text is passed in a new string, so it is found by its content. The equal address shows
    // that a reference stays good while a hundred further texts are added.
    EXPECT_EQ(&names.of(std::u16string(u"wait for the test")), &wait);
    EXPECT_EQ(wait, "wait for the test");
    // Three texts from above and a hundred from the loop. Asking again for a known text adds
    // nothing.
    EXPECT_EQ(names.size(), 103u);
    // Other units at the place of the last ones are other texts.
    std::u16string place = u"wait";
    EXPECT_EQ(names.of(place), "wait");
    // The short text is replaced within the same string object, so an answer remembered by address
    // alone would be out of date here, as it would be after the change of length below.
    place = u"walk";
    EXPECT_EQ(names.of(place), "walk");
    place.resize(2);
    EXPECT_EQ(names.of(place), "wa");
}

TEST(ScriptNames, TheBattlesOfAThreadShareWhatOneLearntFromAFile) {
    // Texts that no battle of the thread has seen, however often the test runs.
    static int runs = 0;
    // The counter makes the texts new on every repetition within the process, as what was learnt
    // outlives a single ScriptNames.
    const std::string learntText = "learnt by test " + std::to_string(++runs);
    const std::string namedText = "named by test " + std::to_string(runs);
    // Widening each char to one unit is enough because these texts are plain ASCII.
    const auto units = [](const std::string& text) { return std::u16string(text.begin(), text.end()); };
    // Both texts are constants of the inner function, so learning a chunk has to reach the
    // functions nested in it.
    const auto lua = LuaAPI::NewState();
    ASSERT_EQ(lua->L_LoadBuffer("return function() return '" + learntText + "', '" + namedText + "' end", "c"),
              ThreadStatus::LUA_OK);
    const auto chunk = lua->CompiledOnTop();
    ScriptNames first;
    const std::string& named = first.of(units(namedText));
    first.learn(*chunk);
    // The size counts what this object converted itself, which is the named text and nothing
    // learnt from the chunk.
    EXPECT_EQ(first.size(), 1u);
    // What the battle converted itself before it learnt the file stays what it gives.
    EXPECT_EQ(&first.of(units(namedText)), &named);

    ScriptNames second;
    second.learn(*chunk);
    const std::string& learnt = second.of(units(learntText));
    EXPECT_EQ(learnt, learntText);
    // Both objects return the same address, so the learnt text is stored once and shared, not
    // copied for each battle.
    EXPECT_EQ(&first.of(units(learntText)), &learnt);
    EXPECT_EQ(second.of(units(namedText)), namedText);
    // Everything the second battle asked for came from the learnt chunk, so it converted nothing
    // itself.
    EXPECT_EQ(second.size(), 0u);
}

}  // namespace
}  // namespace legions
