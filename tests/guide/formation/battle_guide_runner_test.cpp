/*
 * Hands the battle's guide runner short lists of steps made on the spot and checks what they leave
 * behind: lines on the ground, the hand, heroes that may be dragged, buttons that may be tapped.
 * Each test starts on a story formation opened by the fixture's constructor. startGuideBattle()
 * puts a list in play, the helpers tap and drag as the player would, and the game is stepped on
 * before the outcome is read.
 */
#include "battle/battle_targets.h"
#include "battle/interface/lines/ground_lines.h"
#include "battle/runtime/battle_mgr.h"
#include "engine/ui/canvas/alpha_group.h"
#include "guide/formation/battle_guide_info.h"
#include "heroes/model/hero_state.h"
#include "support/base/expected_error.h"
#include "support/game/battle_guide_steps.h"

namespace legions {
namespace {

using namespace battleGuideSteps;
using namespace battleGuide;

/// Steps of its own on the formation screen of the veteran, whose heroes stand in places 1, 2, 3, 6 and 8.
class BattleGuideRunner : public Journey {
protected:
    BattleGuideRunner() {
        logIn();
        formationSteps::openStoryFormation(*this);
    }

    static BattleGuideMgr& runner() { return *BattleGuideMgr::inst(); }

    // Counts active lines only; one that is hidden but still in the tree is left out.
    static size_t linesOnTheGround() {
        return std::ranges::count_if(BattleMgr::inst()->node().findAllDown<GroundLine>(),
                                     [](const Ref<GroundLine>& line) { return line->node().activeSelf(); });
    }

    static const HeroPtr& heroAt(int place) { return slot(place).hero(); }
};

TEST_F(BattleGuideRunner, BothLinesOfAStepGoWithItAndTheRunnerEndsHidden) {
    StepInfo lines = line(StepType::Line_And_TurnLine, slot(2), enemyBox(2),
                          tip(Speaker::story, "battle_guide_info_10004_1", {0, 0}));
    // These two are the ends of the second line, from slot 3 to enemy box 7; line() was given the
    // ends of the first.
    lines.tarValue2 = slot(3).node();
    lines.tarValue3 = enemyBox(7).node();
    // The count is compared with what was there before, not with zero, so lines that the formation
    // itself shows do no harm.
    const size_t before = linesOnTheGround();
    runner().startGuideBattle(Steps{lines});
    tapAnywhere(*this, "head on");
    step(2);
    EXPECT_EQ(linesOnTheGround(), before);
    EXPECT_FALSE(isGuiding());
    EXPECT_EQ(runner().currentStepInfo(), nullptr);
    EXPECT_TRUE(runner().isCurrentFinished());
}

TEST_F(BattleGuideRunner, TheHandsCircleComesOnlyAfterAPause) {
    runner().startGuideBattle(Steps{click(StepType::ClickOneButton, &startButton(), true, false)});
    waitForHand(*this, forceGuide::getName_BattlePrepare_StartBtn());
    const auto circle = [] {
        return BattleMgr::inst()->node().child("battleGuideMgr/anim/anim_circle").get<AlphaGroup>().alpha();
    };
    // Counted from the hand's arrival, the circle is clear at 2, shows at 3 and is clear again at
    // 5.
    wait(2);
    EXPECT_EQ(circle(), 0);
    wait(1);
    EXPECT_GT(circle(), 0);
    wait(2);
    EXPECT_EQ(circle(), 0) << "a new cycle";
}

TEST_F(BattleGuideRunner, WhileAStepIsNoDragNoHeroMoves) {
    runner().startGuideBattle(Steps{click(StepType::ClickWindow, &heroIcon(slot(2)), true, false,
                                          tip(Speaker::story, "battle_guide_info_10004_1", {0, 0}))});
    waitForText("head on");
    // A copy of the pointer, to compare with whoever stands there after the drag.
    const HeroPtr hero = heroAt(2);
    dragBetween(formationSteps::pointOf(2), formationSteps::pointOf(12));
    step(2);
    EXPECT_EQ(heroAt(2), hero);
    EXPECT_FALSE(isGuiding()) << "the release ended the step, which takes any touch";
    // The same drag once more, now with no step in play. That it moves the hero shows that only
    // the step held him back before.
    dragBetween(formationSteps::pointOf(2), formationSteps::pointOf(12));
    step(2);
    EXPECT_EQ(heroAt(12), hero);
}

TEST_F(BattleGuideRunner, ATapAnywhereNeverReachesItsTarget) {
    runner().startGuideBattle(Steps{click(StepType::ClickAnywhere, &startButton(), true, false)});
    follow(*this, forceGuide::getName_BattlePrepare_StartBtn());
    step(2);
    EXPECT_FALSE(isGuiding());
    // A tap that went through to the start button would have begun the battle or brought up a
    // question with a Yes.
    EXPECT_FALSE(EmbattleInfo::current().isStart());
    EXPECT_FALSE(isShown("Yes"));
}

TEST_F(BattleGuideRunner, AFailingStepOrAVanishedTargetFreesTheScreen) {
    {
        const ExpectedError failed("A step of the battle's tutorial failed: the lesson broke");
        StepInfo breaking = click(StepType::ClickAnywhere, nullptr, false, false);
        breaking.cb = [] { throw std::runtime_error("the lesson broke"); };
        // The second step is there to show that a failure ends the whole list: after one tap
        // nothing is guiding, though a step was left.
        runner().startGuideBattle(Steps{breaking, click(StepType::ClickAnywhere, nullptr, false, false)});
        step(2);
        tapAt({5, 5});
        step(2);
        EXPECT_FALSE(isGuiding());
    }
    const ExpectedError gone("A step of the battle's tutorial failed: the target of a tutorial step has gone");
    Node& doomed = Node::create("doomed", &startButton());
    runner().startGuideBattle(Steps{click(StepType::ClickOneButton, &doomed, true, true)});
    // The target goes while the step still waits on it, so the runner has to notice the loss as it
    // steps on, without any touch.
    doomed.destroy();
    step(3);
    EXPECT_FALSE(isGuiding());
    EXPECT_TRUE(canTap(forceGuide::getName_BattlePrepare_StartBtn()));
}

}  // namespace
}  // namespace legions
