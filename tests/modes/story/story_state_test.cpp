/*
 * Checks the client's story rules against a test server, mostly without opening a window. Changes
 * start at the server: a win or a record pushed there reaches StoryState after the steps that
 * follow, and the tests then read locks, stars, boxes and sweep limits from it. In the other
 * direction, an action that the client's own checks refuse must still answer its callback with a
 * reason, while the server's count of requests stays at zero. The last two tests call plain
 * functions and need neither a log-in nor a server.
 */
#include "modes/story/story_state.h"

#include "base/system/files.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "heroes/model/hero_state.h"
#include "localserver/features/modes/story.h"
#include "modes/story/story_launch.h"
#include "modes/story/sweep_report.h"
#include "player/state/operation.h"
#include "simulation/headless/headless_battle.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using E_CanBattle = StoryBattleState::E_CanBattle;
using E_CanSweep = StoryBattleState::E_CanSweep;

/// A player of high level who has finished the guide line and fought nothing.
class Story : public Journey {
protected:
    // Cleared before any log-in, so that the client never sees the wins that the account came
    // with.
    Story() { server.player().state.story_battls.clear(); }

    static StoryState& story() { return StoryState::current(); }

    void win(uint8_t stage, uint8_t index, uint8_t stars = 3) {
        // The award is made on the server's side; the two steps let its news reach the client
        // before the test reads the state.
        localserver::awardStoryStars(server.player(), {stage, index}, stars);
        step(2);
    }

    void pushRecord(uint8_t stage, uint8_t index, uint8_t stars, uint8_t times, uint32_t secondsLeft) {
        // Unlike win(), this only sends the client a record and writes nothing to the server's
        // state here, so stars and times may take any value a test needs. With secondsLeft at 0
        // the count of times has already run out.
        server.player().push<cs_s_push_type::update_story_battle>(
            {{stage, index}, stars, times, server.player().timer(secondsLeft)});
        step(2);
    }
};

TEST_F(Story, BattlesUnlockInTheirOrder) {
    logIn();
    EXPECT_FALSE(story().battle(1, 1).isLock());
    EXPECT_EQ(story().battle(1, 2).canBattle(), E_CanBattle::notPassLast);
    // A single star is enough to open the battle that follows.
    win(1, 1, 1);
    EXPECT_EQ(story().battle(1, 2).canBattle(), E_CanBattle::none);

    // The first elite and the first hard battle both follow the last normal one.
    EXPECT_TRUE(story().battle(1, 6).isLock());
    EXPECT_TRUE(story().battle(1, 9).isLock());
    // 1-2 to 1-4 stay unwon: for 1-6 and 1-9 the win of 1-5 is enough by itself.
    win(1, 5);
    EXPECT_FALSE(story().battle(1, 6).isLock());
    EXPECT_FALSE(story().battle(1, 9).isLock());
    EXPECT_TRUE(story().battle(1, 10).isLock());

    // In a later chapter the hard ones also wait for those of the chapter before.
    win(2, 6);
    EXPECT_TRUE(story().battle(2, 10).isLock());
    // 1-9 is still unwon here; 1-10 alone satisfies the wait of 2-10.
    win(1, 10);
    EXPECT_FALSE(story().battle(2, 10).isLock());
}

TEST_F(Story, TheGuideLineOpensAChapterOnceItHasPassedTheTaskThatNamesIt) {
    server.player().state.guide.current_index = {1, 1};
    logIn();
    // With the guide at its first task no chapter is open yet, and the answer is 0 instead of 1.
    EXPECT_EQ(story().getMinStageNoPass(false), 0);
    // With 1-1 won, 1-2 can lack nothing but the guide. The win of 2-1 shows that stars do not
    // lift the guide's lock: the table below still has it locked at task 1,5.
    win(1, 1);
    win(2, 1);

    // The first battles of chapters 1, 2 and 3, and the second of chapter 1, which a later task names.
    struct Case {
        cs_guide_index at;
        std::array<bool, 4> locked;
    };
    // Passing task 1,1 opens battle 1-1, and passing 1,2 opens 1-2. Battle 2-1 is shut at 1,5 and
    // open at 2,1, while 3-1 is still shut at 2,2. At 0,0 the guide holds nothing back, and 3-1 is
    // open although most of chapter 2 is unwon.
    const Case cases[] = {
        {{1, 1}, {true, true, true, true}},     {{1, 2}, {false, true, true, true}},
        {{1, 3}, {false, false, true, true}},   {{1, 5}, {false, false, true, true}},
        {{2, 1}, {false, false, false, true}},  {{2, 2}, {false, false, false, true}},
        {{0, 0}, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        // The first case is the state of the log-in itself and needs no push; the others arrive as
        // updates, so both ways of learning the guide's place are covered.
        if (c.at != server.player().state.guide.current_index) {
            server.player().state.guide.current_index = c.at;
            server.player().push<cs_s_push_type::guide_update>(server.player().state.guide);
            step(2);
        }
        const std::array locked{story().battle(1, 1).isLock(), story().battle(1, 2).isLock(),
                                story().battle(2, 1).isLock(), story().battle(3, 1).isLock()};
        EXPECT_EQ(locked, c.locked) << "at " << int(c.at.guide_stage) << "," << c.at.index;
    }
}

TEST_F(Story, StarsOpenBoxesAndCountTowardsProgress) {
    logIn();
    const StoryStageState& chapter = story().stage(1);
    int firstStars = 0;
    Owner listener;
    // The event tells of a battle's first stars only: 1-1 rises from two stars to three below, and
    // the count stays at 1.
    story().eventSevenDayStoryBattleUpdate.subscribe(&listener, [&] { ++firstStars; });
    win(1, 1, 2);
    win(1, 1, 3);
    EXPECT_EQ(firstStars, 1);
    EXPECT_FALSE(chapter.CanRewardBox(E_g_story_battle_type::normal));

    // A claim of a box that has not been earned leaves it shut.
    server.player().push<cs_s_push_type::update_story_bonus>({1, 2, 0});
    // Three stars from 1-1 and two from 1-3 make five. Three were too few for the first box, five
    // open it, and the second needs more.
    win(1, 3, 2);
    const auto& boxes = chapter.boxes(E_g_story_battle_type::normal);
    EXPECT_EQ(boxes[0]->boxState(), RewardBoxState::Open);
    EXPECT_EQ(boxes[1]->boxState(), RewardBoxState::Close);
    EXPECT_EQ(story().battleStaCnt(), 5);
    EXPECT_EQ(story().StoryBattlePassedStage(false), 0);
    std::vector<std::string> told;
    const auto note = [&](const Verdict& verdict) {
        told.push_back(verdict.done() ? "done" : refusalKey(verdict.refusal()));
    };
    // Refused on the spot as not earned, in spite of the claim pushed above.
    boxes[1]->getStageBonus(note);

    // All five normal battles now hold three stars, fifteen in all. The early claim was kept and
    // not dropped: as soon as the second box is earned, it counts as claimed.
    for (uint8_t index = 2; index <= 5; ++index) win(1, index);
    EXPECT_EQ(boxes[1]->boxState(), RewardBoxState::AlreadyRwd);
    boxes[1]->getStageBonus(note);
    settle();
    EXPECT_THAT(told, testing::ElementsAre("ui_failTips_storyBox_notEarned", "ui_failTips_storyBox_claimed"));
    EXPECT_EQ(server.requestCount(cs_request_type::story_stage_bonus_rwd), 0);
    EXPECT_EQ(story().StoryBattlePassedStage(false), 1);
    EXPECT_EQ(story().getMinStageNoPass(false), 2);
    EXPECT_EQ(story().getMinStageNoPass(true), 1);
    // The story has no chapter 9. Nothing is expected afterwards; the client only has to take in
    // such a record without failing.
    pushRecord(9, 9, 3, 0, 60);
}

TEST_F(Story, SweepsFollowStarsTimesAndEnergy) {
    logIn();
    const StoryBattleState& elite = story().battle(1, 6);
    // Both the stars and the times fall short here. The single sweep names the times first, the
    // multiple one the stars, so the two checks differ in their order.
    pushRecord(1, 6, 2, 5, 60);
    EXPECT_EQ(elite.canSweep(), E_CanSweep::notEnoughTimes);
    EXPECT_EQ(elite.canSweepMulti(1), E_CanSweep::notEnoughStar);

    pushRecord(1, 6, 3, 2, 60);
    // Five fights a day less the two already fought leave three, which is why a request for four
    // is refused below.
    EXPECT_EQ(elite.sweepMax(), 3);
    EXPECT_EQ(elite.canSweepMulti(4), E_CanSweep::notEnoughTimes);
    // The day's five are used up, but their timer has run out, so all five are free again.
    pushRecord(1, 6, 3, 5, 0);
    EXPECT_EQ(elite.sweepMax(), 5) << "yesterday's count is void";

    const StoryBattleState& unlimited = story().battle(1, 1);
    // The four times in this record change nothing, as this battle has no daily limit; ten is then
    // the most that one sweep may take.
    pushRecord(1, 1, 3, 4, 60);
    EXPECT_EQ(unlimited.sweepMax(), 10);
    EXPECT_EQ(unlimited.canSweepMulti(21), E_CanSweep::notEnoughEnergy);
    std::optional<Verdict> answer;
    // No step lies between the call and the check: the refusal must reach the callback before
    // sweepMulti returns.
    unlimited.sweepMulti(21, [&](const Verdict& verdict, const cs_rewards_sweep&) { answer = verdict; });
    ASSERT_TRUE(answer && answer->refused()) << "a refused check still answers";
    EXPECT_EQ(answer->refusal().code(), "notEnoughEnergy");
    answer.reset();
    unlimited.sweepMulti(0, [&](const Verdict& verdict, const cs_rewards_sweep&) { answer = verdict; });
    ASSERT_TRUE(answer && answer->refused()) << "none, where one sweep could go";
    EXPECT_EQ(refusalKey(answer->refusal()), "ui_failTips_common_sweepCountError");
    EXPECT_EQ(server.requestCount(cs_request_type::story_battle_sweepMulti), 0);
}

TEST_F(Story, BelowTheSweepsLevelsOrAChaptersNothingIsSent) {
    // Set before the log-in, so that the client starts with a level and a vip too low for either
    // kind of sweep.
    server.player().state.player_info.level = 3;
    server.player().state.player_info.vip = 0;
    logIn();
    // With three stars and no times used, only the level and the vip are left to stand in the way.
    pushRecord(1, 1, 3, 0, 60);
    const StoryBattleState& cleared = story().battle(1, 1);
    std::vector<std::string> told;
    const auto note = [&](const Verdict& verdict, const auto&) {
        told.push_back(verdict.done() ? "done" : refusalKey(verdict.refusal()));
    };
    cleared.sweep(note);
    cleared.sweepMulti(2, note);
    // One hero: a line-up that a player of his level may field.
    cs_ba one = BattleArrays::current().BAOffensive();
    bool kept = false;
    // Keeps the first hero and empties every place after him, 0 being an empty place: 0, 5, 0, 8
    // becomes 0, 5, 0, 0.
    for (uint64_t& hero : one.heros) {
        if (hero != 0 && kept) hero = 0;
        kept = kept || hero != 0;
    }
    story().battle(3, 1).start(one, 0, note);
    settle();
    // The refusals are compared in the order of the calls, one for each, so a call that never
    // answered would show as well.
    EXPECT_THAT(told,
                testing::ElementsAre("ui_failTips_common_notUnlockSweep", "ui_failTips_common_notUnlockSweepMulti",
                                     "ui_failTips_storyBattle_notEnoughPlayerLvel"));
    for (const cs_request_type sent : {cs_request_type::story_battle_sweep, cs_request_type::story_battle_sweepMulti,
                                       cs_request_type::story_battle_start})
        EXPECT_EQ(server.requestCount(sent), 0) << enumName(sent);
}

TEST_F(Story, AFightWithoutALineUpOrWithoutEnergyIsNotSent) {
    server.player().state.pve_energy.audit_val = 0;
    logIn();
    std::vector<std::string> told;
    const auto note = [&](const Verdict& verdict, const auto&) {
        told.push_back(verdict.done() ? "done" : verdict.refusal().code());
    };
    const StoryBattleState& first = story().battle(1, 1);
    // Fifteen places without a hero. The energy is at zero too, yet the line-up is what the
    // refusal names, so it is checked first.
    first.start(cs_ba{cs_ba_type::offensive, std::vector<uint64_t>(15)}, 0, note);
    first.start(BattleArrays::current().BAOffensive(), 0, note);
    // An elite battle fought as often as a day allows is told so, before the energy.
    const g_story_battle& elite = g_story_battle_k.at(1, 6);
    // The times used are taken from the table's own limit, so the case holds even if that limit
    // changes.
    pushRecord(1, 6, 3, elite.daily_times, 60);
    story().battle(1, 6).start(BattleArrays::current().BAOffensive(), 0, note);
    settle();
    EXPECT_THAT(told, testing::ElementsAre("invalidBattleArray", "notEnoughEnergy", "notEnoughTimes"));
    EXPECT_EQ(server.requestCount(cs_request_type::story_battle_start), 0);
}

TEST_F(Story, ThePreviewHoldsTheFirstPassOnlyUntilTheFirstStar) {
    logIn();
    const StoryBattleState& battle = story().battle(1, 1);
    // The first pass adds exactly one resource to the preview; after the first star both lists are
    // the same.
    EXPECT_EQ(battle.rewardsInfo().resources.size(), battle.rewardsWithoutFirst().resources.size() + 1);
    win(1, 1, 1);
    EXPECT_EQ(battle.rewardsInfo(), battle.rewardsWithoutFirst());
}

TEST_F(Story, AFightIsStartedCheckedAndRewarded) {
    // The fight is really played at the end of this test, and the headless battle needs its
    // resources for that.
    loadBattleResources(packedContentFolder() / "resources");
    logIn();
    const StoryBattleState& battle = story().battle(1, 3);
    cs_ba lineUp{.heros = std::vector<uint64_t>(15)};
    // One hero of the player's own, in place 2. The record further down has two legions, because
    // the battle lends him another hero.
    lineUp.heros[2] = server.player().state.heros.front().guid;
    std::optional<Verdict> answered;
    const auto start = [&] {
        battle.start(lineUp, 1, [&](const Verdict& verdict, const cs_battle_field_info&) { answered = verdict; });
        settle();
        return answered.value_or(Verdict{});
    };
    const Verdict checked = start();
    ASSERT_TRUE(checked.refused());
    EXPECT_EQ(checked.refusal().code(), "notPassLast");
    win(1, 2);
    // From here the client's checks pass, so the refusal comes from the server and carries its
    // error instead of a check's code.
    server.refuseNext(cs_request_type::story_battle_start, cs_error::COMMON_TIPS_temp_is_full);
    const Verdict refused = start();
    ASSERT_TRUE(refused.refused());
    EXPECT_EQ(refused.refusal().error(), cs_error::COMMON_TIPS_temp_is_full);

    cs_battle_field_info record;
    // Sends the refused request once more. The start stopped by the client's own check was never
    // sent, so this one is the first in the list, and refuseNext held for one request only: now
    // the record comes back.
    request<cs_request_type::story_battle_start>(
        server.requests<cs_request_type::story_battle_start>().at(0),
        [&](const Verdict&, const cs_battle_field_info& sent) { record = sent; });
    settle();
    ASSERT_EQ(record.off_player.legions.size(), 2u);
    EXPECT_EQ(record.off_player.legions[0].template_id, battle.npcHeroState()->hero_id());

    const uint32_t diamonds = player().diamond();
    // The result is not made up: the record is played without a screen, and what its replay yields
    // is reported like that of any fight.
    request<cs_request_type::story_battle_result>(runReplay(playAndRecord(record)).result, Answer());
    settle();
    EXPECT_TRUE(battle.isPassFirst());
    EXPECT_EQ(player().diamond(), diamonds + 10) << "the first pass is rewarded";
    EXPECT_FALSE(story().battle(1, 4).isLock());
}

TEST(StoryLineUp, ALentHeroFindsAPlace) {
    // Fifteen places in rows of five, so a place's lane is its index modulo 5. Only place 1 is
    // taken, by hero 7. For hero 8 any lane gives place 0; when a middle lane is wanted, 0 is at
    // the edge and 1 is taken, which leaves 2.
    std::vector<uint16_t> lineUp(15);
    lineUp[1] = 7;
    EXPECT_EQ(npcHeroSlot(lineUp, 7, 2), 1u) << "the player's own copy";
    EXPECT_EQ(npcHeroSlot(lineUp, 8, 2), 0u) << "any lane from the guide's third stage";
    EXPECT_EQ(npcHeroSlot(lineUp, 8, 1), 2u) << "a middle lane early in the guide";
    EXPECT_EQ(npcHeroSlot(lineUp, 8, std::nullopt), 2u) << "a middle lane once the guide has no task";
    // With every place taken by others the answer falls back to 0.
    EXPECT_EQ(npcHeroSlot(std::vector<uint16_t>(15, 7), 8, 2), 0u);
}

TEST(SweepReport, SpansAllSweeps) {
    // The experience is added up, 5 + 6 = 11, while the levels run from the first sweep's start,
    // 30, to the last one's end, 32. Without any sweeps the report is an empty one.
    const cs_rewards report = levelReportOf({{{.player_exp = 5, .player_level_from = 30, .player_level_to = 31},
                                              {.player_exp = 6, .player_level_from = 31, .player_level_to = 32}}});
    EXPECT_EQ(report, (cs_rewards{.player_exp = 11, .player_level_from = 30, .player_level_to = 32}));
    EXPECT_EQ(levelReportOf({}), cs_rewards{});
}

}  // namespace
}  // namespace legions
