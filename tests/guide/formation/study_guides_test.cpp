/*
 * Plays practice battles from the formation screen, following the battle guide's tips and drawn
 * drags as a player would. A test opens a study, answers its steps in the order the guide gives
 * them, and then usually starts the battle through startAsShown. Places are single numbers on the
 * formation screen, and legionIn maps them to a line and row on the battle field, so both sides of
 * the start can be compared.
 */
#include "battle/battle_targets.h"
#include "battle/runtime/battle_mgr.h"
#include "engine/runtime/time.h"
#include "heroes/model/hero_state.h"
#include "modes/study/battle_study.h"
#include "modes/study/study_launch.h"
#include "player/player_targets.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "support/game/battle_guide_steps.h"
#include "support/game/battle_journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using namespace battleGuideSteps;

class StudyGuides : public Journey {
protected:
    // Needs the formation screen to be open. An empty place gives 0, so a comparison with a hero's
    // id fails there without a null access.
    static uint16_t heroAt(int place) {
        const HeroPtr& hero = Battle_Embattle::inst()->getBoxInfo(true, place)->hero();
        return hero ? hero->hero_id() : 0;
    }

    // Launches the study by its table id, skipping the study window, and returns once the guide
    // can be answered.
    void practise(uint16_t study) {
        logIn();
        launchStudy(g_battle_study_k.at(study));
        waitForTheGuide();
    }

    /// The guide covers the formation screen.
    void waitForTheGuide() {
        waitUntil([] { return Battle_Embattle::inst() && isGuiding(); }, "the formation screen's guide");
    }

    BattleField& startAsShown() {
        follow(*this, forceGuide::getName_BattlePrepare_StartBtn());
        step(2);
        // The screen may still be open with the battle not started, waiting for a confirmation.
        // Without this tap the wait below would run out.
        if (Battle_Embattle::inst() && !EmbattleInfo::current().isStart()) tapText("Yes");
        BattleField& field = BattleMgr::inst()->bf();
        waitUntil([&] { return field.isInitFinished(); }, "the battle");
        EXPECT_FALSE(isGuiding());
        return field;
    }

    static BattleLegion* legionIn(const BattleField& field, int place) {
        for (BattleLegion* legion : field.getOffPlayer(true).aliveLegions()) {
            if (legion->info().line + 5 * legion->info().line_row == place) return legion;
        }
        return nullptr;
    }
};

TEST_F(StudyGuides, TheFirstStudyPutsTheShieldsBeforeTheArchersFromTheStudyWindow) {
    logIn();
    tap(forceGuide::getName_MainButton_Button(E_g_function::study));
    tapText("Practise");
    waitForTheGuide();
    tapAnywhere(*this, "Archers are frail");
    dragWhileShown(*this, 2, 1);
    EXPECT_EQ(heroAt(2), 12055) << "a drop outside the taught box is taken back";
    dragAsShown(*this, 2, 7);
    tapAnywhere(*this, "shoot over the shield wall");
    const BattleField& field = startAsShown();
    // Stops the test here if a legion is absent, as the lines below dereference both results.
    ASSERT_TRUE(legionIn(field, 7) && legionIn(field, 2));
    EXPECT_EQ(legionIn(field, 7)->info().template_id, 12055u);
    EXPECT_EQ(legionIn(field, 2)->info().template_id, 13052u) << "the shields stand before the archers";
}

TEST_F(StudyGuides, TheRidersAreShownTheirWayRoundTheShields) {
    practise(2);
    tapAnywhere(*this, "nothing to do");
    tapAnywhere(*this, "straight into the enemy");
    EXPECT_FALSE(BattleGuideMgr::inst()->isShown() && isShown("battleGuideMgr/anim/hand")) << "a line has no hand";
    dragAsShown(*this, 12, 3);
    tapAnywhere(*this, "sweep round");
    startAsShown();
}

TEST_F(StudyGuides, TheThirdStudyStopsTheBattleWhereSpearsMeetHorse) {
    practise(3);
    tapAnywhere(*this, "charge down this lane");
    dragAsShown(*this, 7, 1);
    tapAnywhere(*this, "in their path");
    BattleField& field = startAsShown();
    // Read before the guide stops time, so that the end of the test can tell that this very speed
    // came back.
    const float speed = Time::scale();
    // The armies need time to meet, so patience is 1800 for this one wait. The exchange hands back
    // the old value, which is restored straight after.
    const int usual = std::exchange(patience, 30 * 60);
    waitForText("Here they meet");
    patience = usual;
    EXPECT_TRUE(field.isPause());
    EXPECT_EQ(Time::scale(), 0);
    tapAnywhere(*this, "Here they meet");
    step(2);
    EXPECT_FALSE(field.isPause());
    EXPECT_EQ(Time::scale(), speed);
    EXPECT_FALSE(isGuiding());
}

TEST_F(StudyGuides, TheLastStudiesAskForOneDragAndLeaveTheStartToThePlayer) {
    practise(6);
    // This tip is waited for, not tapped away: the drag itself is the answer to it.
    waitForText("very back");
    dragAsShown(*this, 7, 13);
    step(2);
    EXPECT_EQ(heroAt(13), 14004);
    EXPECT_FALSE(isGuiding());
    // The battle is left unstarted: the guide has gone, yet the start button must still take a
    // tap.
    EXPECT_TRUE(canTap(forceGuide::getName_BattlePrepare_StartBtn()));
}

TEST_F(StudyGuides, TheFifthStudyEndsOnATipThatAnyTapDismisses) {
    practise(5);
    tapAnywhere(*this, "stands alone");
    dragAsShown(*this, 1, 8);
    // The hand is checked while the tip is up, before the tap that dismisses it.
    waitForText("Behind the spears");
    EXPECT_FALSE(isShown("battleGuideMgr/anim/hand"));
    tapAnywhere(*this, "Behind the spears");
    startAsShown();
}

}  // namespace
}  // namespace legions
