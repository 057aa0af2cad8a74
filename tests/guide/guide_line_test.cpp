/*
 * Checks how the guide line chains its tasks, what passing a task opens, and which pushed
 * positions it turns away. The fixture swaps the guide tables for three tasks, 1-1, 1-2 and 2-1,
 * and logs in at the first. Tests then push positions with moveTo and read the result through
 * line().
 */
#include "player/guide_line/guide_line.h"

#include "player/functions/function_state.h"
#include "support/base/expected_error.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

class GuideLineTest : public Journey {
protected:
    /// Two stages: a talk and a battle, then a battle.
    GuideLineTest() {
        startManager();
        g_guide_k.clear();
        g_guide_stage_k.clear();
        g_guide_stage_k.put({.stage = 1});
        g_guide_stage_k.put({.stage = 2});
        g_guide_k.put({.stage = 1, .index = 1, .icon = "icon_chat", .type = 2, .need_player_level = 99});
        g_guide_k.put({.stage = 1, .index = 2, .type = 1, .rwd_story_stage_id = 4});
        g_guide_k.put({.stage = 2, .index = 1, .type = 1});
        // Tied to task 1-2, so the function is still closed while 1-2 is current and opens on the
        // move to 2-1.
        g_function_unlock_k.put(
            {.id = idOf(E_g_function::system_set), .unlock_guide_stage = 1, .unlock_guide_index = 2});
        // Set before logIn, so that the player enters with 1-1 as the current task.
        server.player().state.guide.current_index = {1, 1};
        logIn();
    }

    static GuideLine& line() { return player().feature<GuideLine>(); }
    static void moveTo(uint8_t stage, uint16_t index) { line().updateGuide({{stage, index}}); }
};

TEST_F(GuideLineTest, TasksAreChainedAcrossStages) {
    const GuideState& first = *line().curGuideState();
    const GuideState& last = *first.next()->next();
    EXPECT_EQ(last.stage(), 2);
    EXPECT_EQ(last.previous(), first.next());
    EXPECT_TRUE(first.next()->isLastOneInThisStage());
    EXPECT_FALSE(first.previous() || last.next());
    // Compares addresses: the state must refer to the same table row, not to an equal copy.
    EXPECT_EQ(line().guideFirstBattleSta(), &first.next()->guide());
    EXPECT_EQ(GuideLine::FindBattleGuide(2), &last.guide());
    EXPECT_FALSE(GuideLine::FindBattleGuide(0) || GuideLine::FindBattleGuide(3));
    // Task 1-1 asks for level 99, which the player lacks. Task 2-1 is a battle, so its type is
    // refused.
    EXPECT_EQ(first.canTalkComplete(), GuideState::E_CanTalkComplete::NotEnoughPlayerLevel);
    EXPECT_EQ(last.canTalkComplete(), GuideState::E_CanTalkComplete::TypeError);
}

TEST_F(GuideLineTest, WhatATaskOpensIsOpenOnceItIsPassed) {
    // Notes the stage that is current when the hook runs. A single 2 shows that moving from 1-1 to
    // 1-2 does not call it, and that the new task is already in place when it is called.
    std::vector<int> stagesAtRecount;
    const auto power = GuideHooks::stageCompleted.fill(
        [&](PlayerState&) { stagesAtRecount.push_back(line().curGuideState()->stage()); });
    moveTo(1, 2);
    EXPECT_TRUE(line().curGuideIsFirstbattle());
    EXPECT_FALSE(line().guide_is_passed(4) || FuncIsOpen(player(), E_g_function::system_set));
    moveTo(2, 1);
    EXPECT_TRUE(line().guide_is_passed(4) && FuncIsOpen(player(), E_g_function::system_set));
    EXPECT_FALSE(line().guide_is_passed(5));
    EXPECT_EQ(stagesAtRecount, std::vector{2});
}

TEST_F(GuideLineTest, PushesThatLeadNowhereAreRefused) {
    const ExpectedError same("Same guide:1,1"), unknown("no task 7,1"), ended("Guide is null!!!");
    moveTo(1, 1);
    moveTo(7, 1);
    EXPECT_EQ(line().curGuideState()->stage(), 1);
    // A push of 0-0 leaves no current task, and the push of 2-1 after it, though that row exists,
    // does not bring one back.
    moveTo(0, 0);
    moveTo(2, 1);
    EXPECT_FALSE(line().curGuideState());
}

}  // namespace
}  // namespace legions
