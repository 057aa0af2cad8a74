/*
 * Plays two story battles whose lessons come while the battle is on, and checks what is shown,
 * when the battle stands still and how fast time runs. fight() leads from the login to a
 * battlefield that is ready; the tests then read the tips and tap the skill through helpers that
 * also check where the hand and the tip stand. In the first battle the lessons come by themselves
 * after a talk, and it is played to its result. In the second the test sends the guide its events.
 */
#include "base/log.h"
#include "battle/battle_targets.h"
#include "battle/interface/panels/battle_panel_menu.h"
#include "battle/presentation/battle_stage.h"
#include "battle/presentation/camera/battle_camera.h"
#include "battle/runtime/battle_mgr.h"
#include "engine/runtime/time.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen.h"
#include "guide/formation/battle_guide_info.h"
#include "modes/modes_targets.h"
#include "support/game/battle_guide_steps.h"
#include "support/game/battle_journey.h"

namespace legions {
namespace {

using namespace battleGuideSteps;

/// The drillmaster's battle, the third of the first chapter, teaches the camera and then a skill.
class InBattleGuides : public Journey {
protected:
    BattleField& fight(uint8_t chapter, int index) {
        logIn();
        open("UI_Story_Battle", StoryStageParam(chapter));
        tap(forceGuide::getName_Story_Index(index));
        settle();
        tapText("Fight");
        // A scene may come before the formation, so either sign ends the wait. Waiting for the
        // start button alone would run out of time under a scene that has to be tapped away.
        waitUntil([this] { return canTap(forceGuide::getName_BattlePrepare_StartBtn()) || canTap("ClickToSkip"); },
                  "the formation");
        if (canTap("ClickToSkip")) tap("ClickToSkip");
        formationSteps::waitForFormation(*this);
        formationSteps::startBattle(*this);
        BattleField& field = BattleMgr::inst()->bf();
        // The legions are looked up in the field by the callers, so it is handed out only once it
        // is set up.
        waitUntil([&] { return field.isInitFinished(); }, "the battle");
        return field;
    }

    // Searches the living legions of the player's side only, so it has to be called while the lent
    // guide still stands; otherwise it throws.
    static BattleLegion& guidedLegion(const BattleField& field) {
        for (BattleLegion* legion : field.getOffPlayer(true).aliveLegions()) {
            if (legion->info().template_id == 14001) return *legion;
        }
        throw std::runtime_error("no legion of Qiao Yun");
    }

    void tapTheSkillAsShown(BattleLegion& legion) {
        Node& icon = BattleHUD::barOf(legion)->legionSkillCell()->m_HeroIcon->node();
        // A tap counts only when three things hold together: the runner waits for a touch, the
        // hand is up, and the middle of the icon lies in the area that lets touches through.
        // Tapping sooner would be lost, and the test would hang at the next step.
        waitUntil(
            [&] {
                return isWaitingForThePlayer() && isShown("battleGuideMgr/anim/hand") &&
                       BattleGuideMgr::inst()->interactableRect().containsScreenPoint(guideSteps::middleOf(icon));
            },
            "the hand on the skill");
        // "Tap to cast" and the hero's name under the card stood under the hand.
        EXPECT_THAT(guideSteps::guideFaultsOnEveryScreen(*this, "battleGuideMgr/anim/hand"), testing::IsEmpty());
        tapAt(guideSteps::middleOf(icon));
    }

    /// The tip's box, portrait and words, stands wholly on the screen.
    void expectTheTipOnTheScreen() {
        const Rect box = UiRect::of(*find("battleGuideMgr/Tips/dialogBackground")).worldBounds();
        const Vec2 screen = Screen::size();
        EXPECT_GE(box.x, 0) << box.x;
        EXPECT_GE(box.y, 0) << box.y;
        EXPECT_LE(box.xMax(), screen.x) << "clipped at the right edge";
        EXPECT_LE(box.yMax(), screen.y);
    }

    int zoomLevel() const { return BattleStage::inst()->camera().clickNumber(); }
};

TEST_F(InBattleGuides, TheCameraButtonIsTaughtAndThenTheSkillOfTheLentGuide) {
    cs_player_state& state = server.player().state;
    // One guid for each place, with zero for an empty one. The line-up must be on the server
    // before fight() logs in.
    std::vector<uint64_t> guids(EmbattleInfo::places);
    guids[2] = std::ranges::find(state.heros, 13052, &cs_hero::id)->guid;
    state.bas = {{cs_ba_type::offensive, guids}};
    BattleField& field = fight(1, 3);
    // The lent guide and the player speak first, a tap a line, and no lesson cuts in.
    waitForText("The drillmaster sends me");
    EXPECT_EQ(textOf("rightNameText"), "Qiao Yun");
    EXPECT_TRUE(isShown("rightCard") && !isShown("leftTextObj"));
    EXPECT_FALSE(isShown("LocalLegion(Clone)/body")) << "the legions' bars are held back while they speak";
    wait(2);
    EXPECT_TRUE(isSpeaking(*this)) << "a line waits for the player";
    tapAt(Screen::size() * Vec2(0.5f, 0.4f));
    waitForText("we clear the road");
    EXPECT_EQ(textOf("leftNameText"), "Veteran");
    EXPECT_FALSE(isGuiding());
    talkThrough(*this);
    EXPECT_FALSE(isShown("dlgText") || isShown("leftCard") || isShown("rightCard"));
    EXPECT_TRUE(isShown("LocalLegion(Clone)/body"));
    waitForText("how near you watch");
    EXPECT_TRUE(field.isPause());
    // The button steps middle, far, near and back: each tip tells the view that it is shown over.
    constexpr int middle = 1, near = 2, far = 3;
    // The first pair is spelled out because the type of the whole list is taken from it; the bare
    // braces after it could not give one.
    for (const auto& [tip, shownOver] :
         {std::pair("how near you watch", middle), {"the whole field", far}, {"every soldier", near}}) {
        waitForText(tip);
        expectTheTipOnTheScreen();
        // Read before the tap, the level goes 1, 3, 2 over the three tips, and the tap on the last
        // one brings it back to 1.
        EXPECT_EQ(zoomLevel(), shownOver) << tip;
        follow(*this, "m_DoubleClickCameraBtn");
    }
    EXPECT_EQ(zoomLevel(), middle) << "back to where the lesson began";

    BattleLegion& legion = guidedLegion(field);
    waitForText("My fury is full");
    expectTheTipOnTheScreen();
    EXPECT_TRUE(field.isPause());
    EXPECT_EQ(Time::scale(), 1);
    // The lesson asks for the skill twice: after the first tap the hand waits on the same icon
    // again, and the second tap ends the lesson.
    tapTheSkillAsShown(legion);
    tapTheSkillAsShown(legion);
    step(3);
    EXPECT_FALSE(isGuiding());
    // The end of the lesson does not set the battle going at once; it stays paused until the cast
    // has been shown.
    waitUntil([&] { return !field.isPause(); }, "the cast and its show");

    // The last bandit's fall is stamped on his card before the result comes up.
    const int usual = std::exchange(patience, 30 * 300);
    waitUntil([this] { return isShown("ZhanSha"); }, "the card of the last bandit");
    patience = usual;
    EXPECT_FALSE(isShown("m_CotinueBtn"));
    awaitTheResult(*this, field);
}

TEST_F(InBattleGuides, WithoutTheCameraLessonTheSkillIsTaughtAtOnce) {
    BattleField& field = fight(2, 6);
    // Event 7 has no lesson. The debug build is on only around this call, which has to report the
    // error and start no guide.
    setDebugBuild(true);
    const ExpectedError unknown("guide_start 缺少对应的逻辑 7");
    BattleGuideMgr::inst()->analyzeEvent(7);
    setDebugBuild(false);
    step(2);
    // The report may also bring up a box, which would cover the battle for the lesson that
    // follows.
    if (showsText("An error has occurred")) tapText("OK");
    EXPECT_FALSE(isGuiding());
    // A speed other than 1 is set first, or the test could not tell a speed that is restored from
    // one that was never touched.
    Time::setScale(2);
    BattleGuideMgr::inst()->analyzeEvent(1);
    BattleLegion& legion = guidedLegion(field);
    waitForText("Tap her picture");
    expectTheTipOnTheScreen();
    EXPECT_EQ(Time::scale(), 1);
    tapTheSkillAsShown(legion);
    waitForText("whom it will strike");
    tapTheSkillAsShown(legion);
    step(3);
    EXPECT_FALSE(isGuiding());
    EXPECT_EQ(Time::scale(), 2) << "the player's speed comes back";
}

}  // namespace
}  // namespace legions
