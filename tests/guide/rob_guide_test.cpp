/*
 * Asks the forced guide named "Rob" for its steps and checks which targets they point at, then
 * walks the first two on the screen. The step list is built from the player's state when it is
 * asked for, so the tests set up the server's player before logIn and read the steps after it.
 */
#include "guide/forced/step_info.h"
#include "modes/modes_targets.h"
#include "player/player_targets.h"
#include "support/game/guide_steps.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using RobGuide = Journey;

// The value found under the name is itself called to yield the steps, so two calls can differ when
// the player's state has changed between them.
std::vector<std::string> targetsOfRob() {
    std::vector<std::string> targets;
    for (const forceGuide::StepInfo& step : forceGuide::StepList::find("Rob")()) targets.push_back(step.FocusRectName);
    return targets;
}

TEST_F(RobGuide, LeadsToTheFirstRivalOfAMissingPieceAndNotWithoutVigour) {
    logIn();
    EXPECT_THAT(targetsOfRob(), testing::ElementsAre(forceGuide::getName_MainButton_Button(E_g_function::worldMap),
                                                     forceGuide::getName_MainButton_Button(E_g_function::rob),
                                                     forceGuide::getName_RobList(), forceGuide::getName_RobPiece(),
                                                     forceGuide::getName_RobChallenger()));
}

TEST_F(RobGuide, FindsTheRobButtonOnTheWorldMapAndOpensTheTreasures) {
    logIn();
    UIWindowMgr::forceGuide("Rob");
    guideSteps::follow(*this, forceGuide::getName_MainButton_Button(E_g_function::worldMap));
    guideSteps::follow(*this, forceGuide::getName_MainButton_Button(E_g_function::rob));
    waitFor("UI_Rob_Treasure");
}

TEST_F(RobGuide, StopsAtTheListWhenTheFirstTreasureIsWhole) {
    // Pieces 1 to 3 of treasure 3301, one of each, leave nothing of it to rob.
    for (uint8_t index = 1; index <= 3; ++index) {
        server.player().state.items.push_back(
            {.id = g_hero_magic_weapon_piece_k.at(3301, index).piece_item_id, .count = 1});
    }
    logIn();
    // Three of the usual five steps remain; the piece and the challenger come last in the full
    // list.
    EXPECT_EQ(targetsOfRob().size(), 3u);
}

TEST_F(RobGuide, IsEmptyWithoutTheVigourOfOneRob) {
    server.player().state.pvp_energy.audit_val = 1;
    // With no regrowth the energy stays at 1, however long the login takes.
    server.player().state.pvp_energy.inc_speed = 0;
    logIn();
    EXPECT_TRUE(targetsOfRob().empty());
}

}  // namespace
}  // namespace legions
