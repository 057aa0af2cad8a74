/*
 * Plays small hand-made battles and checks the rules of the field as a whole: numbering and
 * placing, the pace of logic frames, how and when a battle ends, what its result collects, and who
 * may cast. A test fills the record, starts the field from it, steps it by frames or runs it to
 * its end, and then reads the field or the result. Tests with several cases keep one record and
 * build a new field for each case. A logic frame is an eighth of a second, so a duration of 2
 * means 16 frames.
 */
#include "battle_fixture.h"

namespace legions {
namespace {

using testing::ElementsAre;
using Outcome = cs_battle_result_type;
using Win = E_g_battle_win_condition_type;
using Rule = E_g_hero_skill_select_target_type;
using Field = BattleFixture;

// The two legions that share a row and lane keep the order of the record, and the one in row 1
// comes after them although it was added first. Lanes lie 65 apart around lane 2, and rows 50
// apart: lane 4, row 1 of the attackers is (130, -95), and lane 0, row 2 of the defenders is
// (-130, 145).
TEST_F(Field, NumbersLegionsByRowThenLaneAndPlacesThem) {
    add(off, 4, 1);
    add(off, 3, 0).template_id = 1;
    add(off, 3, 0).template_id = 2;
    add(def, 0, 2);
    start();
    EXPECT_EQ(legion(1).info().template_id, 1);
    EXPECT_EQ(legion(2).info().template_id, 2);
    EXPECT_EQ(legion(3).pos2D(), at(130, -95));
    EXPECT_EQ(legion(4).pos2D(), at(-130, 145));
    EXPECT_EQ(legion(4).dir2D(), at(0, -1));
    EXPECT_EQ(field->lines()[2].getBrokethroughPos(off), at(0, 195));
}

TEST_F(Field, RunsAtMostOneLogicFrameARenderedFrameAndNoneWhilePaused) {
    addIdle(off, 0);
    addIdle(def, 0);
    start();
    field->update(0.125f);
    EXPECT_EQ(field->frameId(), 0U) << "the time must be exceeded, not met";
    // Time that passes during a pause is dropped: had these 10 seconds been kept, the update after
    // the pause would run a frame.
    field->setPause(true);
    field->update(10);
    field->setPause(false);
    field->update(0);
    EXPECT_EQ(field->frameId(), 0U);
    // The waiting 0.125 and this 0.3 make 0.425. One frame is taken per update while more than
    // 0.125 is left, so frames run at 0.425, 0.3 and 0.175, and the last 0.05 stays.
    field->update(0.3f);
    EXPECT_EQ(field->frameId(), 1U);
    for (int i = 0; i < 5; ++i) field->update(0);
    EXPECT_EQ(field->frameId(), 3U) << "the surplus is kept";
}

struct CountingShow : ILegionShow {
    void update() override { ++updates; }
    int updates = 0;
};

// Hands the same show to both legions, so its counter sums up the updates of the whole stage.
struct CountingStage : IBattleStage {
    explicit CountingStage(bool watched) : watched(watched) {}
    std::shared_ptr<ILegionShow> createLegionShow(BattleLegion&) override { return show; }
    bool isWatched() const override { return watched; }
    std::shared_ptr<CountingShow> show = std::make_shared<CountingShow>();
    bool watched;
};

/// Two legions marching at each other on a stage that is watched or not.
class Figures : public BattleFixture, public testing::WithParamInterface<bool> {};

TEST_P(Figures, MoveOnlyOnAStageThatIsWatched) {
    const bool watched = GetParam();
    const auto stage = std::make_shared<CountingStage>(watched);
    // The stage has to be in place before the start sets up the legions that ask it for their
    // shows.
    field->listeners().stage = stage;
    add(off, 0);
    add(def, 0);
    start();
    const glm::vec3 placed = legion(1).lerpPos();
    frames(3);
    EXPECT_EQ(stage->show->updates > 0, watched);
    EXPECT_EQ(legion(1).lerpPos() != placed, watched);
}

INSTANTIATE_TEST_SUITE_P(Field, Figures, testing::Bool());

TEST_F(Field, GivesItsResultOnlyAfterTheWaitAndTheResultScreen) {
    struct ResultScreen : IBattleStopping {
        void start(const cs_battle_result&) override { ++starts; }
        bool isFinished() const override { return isClosed; }
        int starts = 0;
        bool isClosed = false;
    };
    const auto screen = std::make_shared<ResultScreen>();
    field->listeners().stopping = screen;
    // With no defender the attacker has won by the first frame, so the rest of the test is about
    // the waiting only.
    add(off, 0);
    start();
    lua("sys_addEventListener(EventType.BattleResult, '', function(type) bo_setProp(1, 'result', type) end)");
    frames(1);
    EXPECT_EQ(legion(1).state(), LegionState::Victory);
    EXPECT_EQ(legion(1).getProp("result"), fp(1));
    // The event has already reached the scripts, but the screen opens only after a further wait.
    field->update(1.9f);
    EXPECT_EQ(screen->starts, 0);
    frames(5);
    EXPECT_EQ(screen->starts, 1);
    EXPECT_FALSE(field->result());
    screen->isClosed = true;
    frames(1);
    // The count stops at the deciding frame; the frames spent waiting for the screen are not in
    // it.
    EXPECT_EQ(field->result()->frame_count, 1);
}

TEST_F(Field, FinishRules) {
    // Legion 1 attacks; 2 and 3 defend, and 3 is the hero to be killed.
    struct Case {
        Win rule;
        std::vector<int> killed;
        Outcome outcome;
        int frames;
    };
    // The kills happen before the first frame, so a battle that they decide ends at frame 1.
    // Otherwise it lasts its full 2 seconds, 16 frames, and the rule says who wins on time. The
    // unknown rule 99 behaves as kill_all does.
    const Case cases[] = {
        {Win::kill_all, {2, 3}, Outcome::off_win, 1},
        {Win::kill_all, {1}, Outcome::def_win, 1},
        {Win::kill_all, {1, 2, 3}, Outcome::draw, 1},
        {Win::kill_all, {2}, Outcome::draw, 16},
        {Win(99), {2, 3}, Outcome::off_win, 1},
        {Win::kill_target_hero, {2}, Outcome::def_win, 16},
        {Win::kill_target_hero, {1}, Outcome::def_win, 1},
        {Win::survive, {}, Outcome::off_win, 16},
        {Win::survive, {1, 2, 3}, Outcome::def_win, 1},
        {Win::cannot_win, {2, 3}, Outcome::draw, 16},
        {Win::cannot_win, {1}, Outcome::draw, 1},
        {Win::juezhan, {1, 2, 3}, Outcome::defeated, 1},
        {Win::juezhan, {}, Outcome::draw, 16},
        {Win::juezhan, {1}, Outcome::def_win, 1},
        {Win::rich, {}, Outcome::def_win, 16},
        {Win::rich, {2}, Outcome::off_win, 16},
    };
    addIdle(off, 0);
    addIdle(def, 0);
    addIdle(def, 1).template_id = 77;
    record.duration = 2;
    record.randoms = {10};  // settles the tie of the last case
    for (const Case& each : cases) {
        SCOPED_TRACE(enumName(each.rule) + testing::PrintToString(each.killed));
        // The second value is matched with the template_id of legion 3, which makes it the target.
        record.win_condition = {idOf(each.rule), 77};
        field = std::make_unique<BattleField>();
        start();
        for (const int guid : each.killed) kill(guid);
        const cs_battle_result result = runToEnd(*field);
        EXPECT_EQ(result.type, each.outcome);
        EXPECT_EQ(result.frame_count, each.frames);
    }
}

TEST_F(Field, KillingTheTargetHeroWinsWhileOthersLive) {
    addIdle(off, 0);
    addIdle(def, 0);
    addIdle(def, 1).template_id = 77;
    record.win_condition = {idOf(Win::kill_target_hero), 77};
    start();
    frames(1);
    // Legion 2 is still alive, so only the death of the target can give this win.
    kill(3);
    EXPECT_EQ(runToEnd(*field).type, Outcome::off_win);
}

TEST_F(Field, OnlyAScriptEndsAnUltraBattle) {
    record.win_condition.type = idOf(Win::ultra);
    record.duration = 1;
    start();
    // A duration of 1 is over after 8 frames. The battle goes on regardless, while the spent time
    // stays at 1; the script call then ends it in the next frame, the 21st.
    frames(20);
    EXPECT_FALSE(field->isDecided());
    EXPECT_EQ(field->expendTimer(), fp(1));
    lua("sys_ultraBattleEnd()");
    EXPECT_EQ(runToEnd(*field).frame_count, 21);
}

TEST_F(Field, Stars) {
    struct Case {
        E_g_battle_type type;
        int losses, framesSpent;
        bool isPlayerOff;
        std::vector<std::uint8_t> stars;
    };
    // Losses cost star 2: one is too many in the story battle, while the arena allows two and not
    // three. Time costs star 3: the kill after 7 frames is in time for the story battle, the one
    // after 8 is too late for the arena. In the last case the attackers win against the player,
    // who gets no star.
    const Case cases[] = {
        {E_g_battle_type::story_battle, 0, 7, true, {1, 2, 3}},
        {E_g_battle_type::story_battle, 1, 0, true, {1, 3}},
        {E_g_battle_type::arena, 2, 8, true, {1, 2}},
        {E_g_battle_type::arena, 3, 8, true, {1}},
        {E_g_battle_type::arena, 0, 0, false, {}},
    };
    for (int line = 0; line < 5; ++line) addIdle(off, line);
    addIdle(def, 0);
    record.duration = 2;
    for (const Case& each : cases) {
        record.battle_type = idOf(each.type);
        record.isPlayerOff = each.isPlayerOff;
        field = std::make_unique<BattleField>();
        start();
        frames(each.framesSpent);
        // Ids 1 to 5 are the attackers by lane, and 6 is the only defender, whose death ends the
        // battle.
        for (int guid = 1; guid <= each.losses; ++guid) kill(guid);
        kill(6);
        EXPECT_EQ(runToEnd(*field).star, each.stars.size());
        EXPECT_EQ(field->starIds(), each.stars);
    }
}

TEST_F(Field, CollectsTheDataThatTheRecordAsksFor) {
    using Collect = E_g_battle_data_collect_type;
    addIdle(off, 0);
    addIdle(def, 0);
    addIdle(def, 1, 2).fp_currentFury = fp(30).raw();
    record.duration = 1;
    // Each call fights the same battle anew from the shared record, so a change to the record
    // holds for the later calls too. Legion 2 dies of the 5000, and legion 3 keeps 250 of its 1000
    // health, hence the 0 and 0.25 below.
    const auto fight = [&](Collect kind, bool attackerFalls) {
        record.data_collection_type = idOf(kind);
        field = std::make_unique<BattleField>();
        start();
        lua("bl_takeDamage(1, 2, 5000) bl_takeDamage(1, 3, 750)");
        if (attackerFalls) kill(1);
        return runToEnd(*field);
    };
    EXPECT_THAT(fight(Collect::kill_hero_hp_percent, false).data2.heros_hp_percent, ElementsAre(0.0f, 0.25f));
    EXPECT_EQ(fight(Collect::kill_legion_score, false).data1.kill_legion_num, 1);
    EXPECT_THAT(fight(Collect::juezhan, false).remainInfo_def,
                ElementsAre(cs_battle_legion_remainInfo{1, 2, fp(250).raw(), fp(30).raw()}));
    // Under this rule FinishRules gives a draw even when the attacker falls. Collecting for
    // worldBoss turns that fall into a win for the defenders.
    record.win_condition.type = idOf(Win::cannot_win);
    EXPECT_EQ(fight(Collect::worldBoss, false).type, Outcome::draw);
    EXPECT_EQ(fight(Collect::worldBoss, true).type, Outcome::def_win);
}

TEST_F(Field, CreditsMirrorLegionsToTheirFirstCreatorAndLeavesThemOutOfTheEvents) {
    addIdle(off, 0);
    addIdle(def, 3, 1);
    record.needColectEvents = true;
    start();
    frames(2);
    // Legion 1 creates the mirror, and the mirror creates the second one. What both do and suffer
    // is booked to legion 1: 1000.5 dealt, 30 taken, 10 healed and one kill.
    lua(R"(local mirror = bp_createMirrorLegion(true, 1, 2)
           local second = bp_createMirrorLegion(true, mirror, 1)
           bl_takeDamage(2, mirror, 30) bl_takeHeal(second, mirror, 10) bl_takeDamage(second, 2, 1000.5))");
    // The mirror is legion 3 and stands in lane 3, row 1 on the attackers' side, opposite legion
    // 2.
    EXPECT_EQ(legion(3).pos2D(), at(65, -95));
    ASSERT_EQ(field->getPlayerBS(off).size(), 1U);
    const BattleField::LegionInfo done = field->getPlayerBS(off).front().second;
    EXPECT_EQ(std::tuple(done.dmg, done.hurt, done.heal, done.killNum), std::tuple(fp(1000.5), fp(30), fp(10), 1));
    const cs_battle_result result = runToEnd(*field);
    EXPECT_TRUE(result.events_off.empty());
    // Only the blow to legion 2 and its death are listed, with 1000.5 cut to a whole 1000; the
    // mirror's damage and healing leave no event.
    EXPECT_THAT(result.events_def, ElementsAre(cs_battle_event{cs_battle_event_type::damage, 2, 3, 1, 1000},
                                               cs_battle_event{cs_battle_event_type::death, 2, 3, 1, 0}));
}

TEST_F(Field, WhoCastsByItself) {
    giveSkill(addIdle(off, 0), Rule::self);
    giveSkill(addIdle(def, 0), Rule::self);
    // Both legions begin with full fury and a cast spends it, so fury below the maximum after
    // three frames means that the legion has cast. No input is given, which leaves only automatic
    // casts.
    const auto casters = [&](E_g_battle_type type, bool asReplay) {
        record.battle_type = idOf(type);
        field = std::make_unique<BattleField>();
        asReplay ? field->Initialize(cs_battle_replay_info{.bf_info = record}) : field->Initialize(record);
        frames(3);
        return std::pair(!legion(1).furyIsMax(), !legion(2).furyIsMax());
    };
    EXPECT_EQ(casters(E_g_battle_type::rob, false), std::pair(false, true));
    EXPECT_EQ(casters(E_g_battle_type::arena, true), std::pair(false, true));
    EXPECT_EQ(casters(E_g_battle_type::rob, true), std::pair(true, true));
    EXPECT_EQ(casters(E_g_battle_type::pvp, true), std::pair(false, false));
}

TEST_F(Field, ACommandWaitsBehindAnAutomaticCastAndIsLoggedOnce) {
    giveSkill(addIdle(off, 0), Rule::self);
    giveSkill(addIdle(def, 0), Rule::self);
    start();
    // The second request for the same legion must not add a second entry to the log.
    for (int i = 0; i < 2; ++i) field->getLocalPlayer(true).uiTryCastLegionActiveSkill(legion(1));
    const ExpectedError notLocal("Not Local!!!");
    field->getLocalPlayer(false).uiTryCastLegionActiveSkill(legion(2));
    frames(4);
    // Legion 2 casts by itself first, so the command for legion 1 is carried out, and logged, in
    // frame 2.
    EXPECT_THAT(field->recordReplay().off_input_logs.logs, ElementsAre(cs_battle_input_log{2, {1}}));
}

TEST_F(Field, AReplayLosesTheInputsThatMissTheirFrame) {
    giveSkill(addIdle(off, 0), Rule::self);
    giveSkill(addIdle(def, 0), Rule::self);
    record.battle_type = idOf(E_g_battle_type::pvp);
    record.duration = 2;
    // Legion 99 does not exist, so its input fails and is missing from the new log. In frame 7
    // both sides want to cast: legion 1 does, and the input of legion 2 is lost instead of
    // waiting. In a pvp replay no legion casts by itself, so legion 2 still has its full fury at
    // the end.
    const cs_battle_replay_info replay{record, {{{3, {99}}, {7, {1}}}}, {{{7, {2}}}}};
    const ExpectedError unknown("performInput: bo is null!");
    field->Initialize(replay);
    const cs_battle_result result = runToEnd(*field);
    EXPECT_THAT(result.off_input_logs.logs, ElementsAre(cs_battle_input_log{7, {1}}));
    EXPECT_TRUE(legion(2).furyIsMax());
    EXPECT_EQ(*field->replayInfo(), replay);
}

TEST_F(Field, AMalformedRecordIsLoggedAndTheBattleStillEnds) {
    // Lane 9 and row -1 are both outside the field, which accounts for the two reports counted at
    // the end.
    add(off, 9);
    add(off, 0, -1);
    add(off, 1).prof = 7;
    cs_battle_legion_info& absurd = add(off, 2);
    absurd.hero_info = {.model = "nobody", .fp_radius = INT64_MAX / 3};
    absurd.fp_atk_dist = INT64_MIN / 5;
    add(def, 2);
    record.script = "missing.lua";
    record.duration = 3;
    const ExpectedError offField("stands off the field"), profession("Profession Error!!!"), script("Invalid prof:7"),
        model("no row nobody"), file("Failed to load file"), anythingElse("");
    start();
    // Nothing decides this battle early, so it lasts its 3 seconds, 24 frames.
    EXPECT_EQ(runToEnd(*field).frame_count, 24);
    EXPECT_EQ(offField.count(), 2);
}

}  // namespace
}  // namespace legions
