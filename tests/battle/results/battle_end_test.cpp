/*
 * Follows the interface across the borders of a battle, using the whole game against a local
 * server. Windows opened in a battle must leave with it, the marquee must stand at the same height
 * everywhere, and the hint for experience must work before any win. Server state is edited before
 * logIn where the client has to start with it.
 */
#include "engine/ui/layout/ui_rect.h"
#include "player/functions/func_util.h"
#include "protocol/messages/social.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"

namespace legions {
namespace {

class BattleEndJourney : public Journey {};

TEST_F(BattleEndJourney, TheSourcesOfALockedSpeedNameTheStoryAndLeaveWithTheBattle) {
    cs_player_state& state = server.player().state;
    state.player_info.level = 1;
    state.player_info.vip = 0;
    // One hero, within what a beginner may send.
    for (size_t place = 2; place < state.bas.at(0).heros.size(); ++place) state.bas.at(0).heros[place] = 0;
    logIn();
    formationSteps::openStoryFormation(*this);
    formationSteps::startBattle(*this);
    BattleField& field = enterTheBattle(*this);

    // At level 1 and without VIP the speed is locked, so the tap opens the sources instead.
    tap("SpeedBtn");
    waitFor("UI_SourceTrace");
    EXPECT_FALSE(showsText("There is no known way"));
    EXPECT_TRUE(showsText("Story 1-"));

    awaitTheResult(*this, field);
    EXPECT_FALSE(isShown("UI_SourceTrace"));
    EXPECT_FALSE(showsText("Sources"));
}

// The bar stands below the town's top bar, and keeps that place in a battle and back in the town.
TEST_F(BattleEndJourney, TheMarqueeKeepsItsPlaceInABattleAndBackInTheTown) {
    logIn();
    const auto marqueeY = [this] {
        // Each reading pushes a message of its own, so the bar is up whenever it is measured.
        server.player().push<cs_s_push_type::new_world_msg>({.content = "Red Crane has taken the tower."});
        Node& bar = waitFor("obj_message");
        return UiRect::of(bar).anchoredPosition().y;
    };
    const float inTown = marqueeY();
    formationSteps::openStoryFormation(*this);
    EXPECT_EQ(marqueeY(), inTown);

    pressBack();
    tapText("Yes");
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    settle();
    EXPECT_EQ(marqueeY(), inTown);
}

TEST_F(BattleEndJourney, BeforeTheFirstWinExperienceIsFoundInTheFirstBattle) {
    // Without any story battle won, the trace must fall back on the first one.
    server.player().state.story_battls.clear();
    logIn();
    FuncUtil::tracePlayerExp();
    waitFor("UI_SourceTrace");
    EXPECT_FALSE(showsText("There is no known way"));
    tapText("Story 1-1 (Normal)");
    waitFor("UI_Story_Battle_Info");
}

}  // namespace
}  // namespace legions
