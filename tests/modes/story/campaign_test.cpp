/*
 * Drives the game through its windows from log-in to a fought battle and back, then compares what
 * the screen, the client's story state and the requests at the test server say about it. The
 * fixture's helpers are legs of one route: reach the map, open the battle and its formation,
 * march, then wait for the result. The field that march hands over comes from the running
 * BattleMgr, so a test reads what it needs from it before the tap that leaves the battle.
 */
#include "battle/battle_targets.h"
#include "battle/runtime/battle_mgr.h"
#include "modes/modes_targets.h"
#include "modes/story/story_battle_state.h"
#include "modes/story/story_open_data.h"
#include "modes/story/story_state.h"
#include "modes/study/battle_study.h"
#include "player/player_targets.h"
#include "simulation/headless/headless_battle.h"
#include "support/game/as_newly_opened.h"
#include "support/game/battle_guide_steps.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"
#include "town/room/room.h"
#include "town/world_map/world_map.h"

namespace legions {
namespace {

using namespace formationSteps;

/// Whole trips from the town to a battle and back, by taps alone.
class CampaignJourney : public Journey {
protected:
    void arriveOnTheMap() {
        // The map alone is not enough: the battle manager must be gone too, so that the next step
        // cannot meet the battle just left.
        waitUntil([] { return WorldMap::inst() && !BattleMgr::inst(); }, "the world map");
        settle();
    }

    void travelToTheNextBattle() {
        logIn();
        tap(forceGuide::getName_MainButton_Button(E_g_function::worldMap));
        arriveOnTheMap();
        openTheNextBattle();
    }

    void openTheNextBattle() {
        // After a retreat the story window may be open already, so the map is tapped only when it
        // is not. Chapter 3 and battle 1 are the same pair that stars() reads.
        if (!isShown("UI_Story_Battle")) tap(forceGuide::getName_Story_Stage(3));
        waitFor("UI_Story_Battle");
        tap(forceGuide::getName_Story_Index(1));
        settle();
        tapText("Fight");
        waitForFormation(*this);
    }

    BattleField& march() {
        startBattle(*this);
        BattleField& field = BattleMgr::inst()->bf();
        waitUntil([&] { return field.isInitFinished(); }, "the battle");
        waitForPanels(*this, field);
        return field;
    }

    void awaitTheResult(const BattleField& field) {
        // Only the fight itself gets the longer patience of 9000; the wait for the button has the
        // usual one again.
        const int usual = std::exchange(patience, 30 * 300);
        waitUntil([&] { return field.isDecided(); }, "the end of the battle");
        patience = usual;
        waitFor("m_CotinueBtn");
    }

    static int stars() { return StoryState::current().battle(3, 1).star(); }
    auto reports() { return server.requests<cs_request_type::story_battle_result>(); }
};

TEST_F(CampaignJourney, AWonBattleEarnsItsStarsAndLeadsBackToTheMap) {
    travelToTheNextBattle();
    EXPECT_EQ(stars(), 0);
    BattleField& field = march();
    tap("m_Auto");
    awaitTheResult(field);
    ASSERT_EQ(reports().size(), 1u);
    const cs_battle_result reported = reports().front();
    EXPECT_EQ(reported.type, cs_battle_result_type::off_win);
    // The same fight, run again from its record without a screen, must end in exactly the result
    // that was sent to the server.
    EXPECT_EQ(runReplay(field.recordReplay()).result, reported);

    tap("m_StateBtn");
    waitFor("m_LocalGrid");
    EXPECT_EQ(textOf("m_OffName"), server.player().state.player_info.name);
    EXPECT_NE(textOf("m_LeftPower"), "Power 0");
    EXPECT_NE(textOf("m_RightPower"), "Power 0");
    tap("closeStatistics");
    tap("m_CotinueBtn");
    arriveOnTheMap();
    EXPECT_GT(stars(), 0);
    EXPECT_EQ(stars(), reported.star);
    expectAsNewlyOpened(*this, "UI_Story_Battle", StoryStageParam(3));
}

TEST_F(CampaignJourney, ARetreatReportsNothingAndTheBattleCanBeFoughtAgain) {
    travelToTheNextBattle();
    // The field is not kept, since the retreat ends its battle; the second march fetches a new
    // one.
    march();
    tap("otherBattleBack");
    tapText("Yes");
    arriveOnTheMap();
    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(stars(), 0);

    openTheNextBattle();
    BattleField& field = march();
    tap("m_Auto");
    awaitTheResult(field);
    EXPECT_GT(stars(), 0);
}

TEST_F(CampaignJourney, APlayedStudyOpensItsBox) {
    logIn();
    tap(forceGuide::getName_MainButton_Button(E_g_function::study));
    tapText("Practise");
    battleGuideSteps::tapAnywhere(*this, "Archers are frail");
    battleGuideSteps::dragAsShown(*this, 2, 7);
    battleGuideSteps::tapAnywhere(*this, "shoot over the shield wall");
    battleGuideSteps::follow(*this, forceGuide::getName_BattlePrepare_StartBtn());
    step(2);
    // Starting may ask for a confirmation first, so "Yes" is tapped only if the battle has not
    // begun after two steps.
    if (!EmbattleInfo::current().isStart()) tapText("Yes");
    awaitTheResult(BattleMgr::inst()->bf());
    tap("m_CotinueBtn");
    waitUntil([] { return Room::inst() && !BattleMgr::inst(); }, "the town");
    settle();
    EXPECT_EQ(BattleStudy::current().BattleStudyValue(), 1);
    if (!isShown("UI_Battle_Study")) tap(forceGuide::getName_MainButton_Button(E_g_function::study));
    waitFor("m_Box/m_Reddot");

    const uint32_t diamonds = player().diamond();
    tap("m_Box");
    settle();
    tapText("Claim");
    waitFor("UI_Loot");
    EXPECT_EQ(player().diamond(), diamonds + 30);
    waitUntilGone("m_Box/m_Reddot");
}

}  // namespace
}  // namespace legions
