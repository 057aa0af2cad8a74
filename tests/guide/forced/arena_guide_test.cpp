#include "guide/forced/step_info.h"
#include "modes/modes_targets.h"
#include "player/player_targets.h"
#include "support/game/formation_steps.h"
#include "support/game/guide_steps.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using ArenaGuide = Journey;

TEST_F(ArenaGuide, LeadsFromTheWorldMapToTheChallengeOfTheRivalAbove) {
    logIn();
    UIWindowMgr::forceGuide("EnterArena");
    guideSteps::listen(*this, "The arena is open!");
    guideSteps::follow(*this, forceGuide::getName_MainButton_Button(E_g_function::worldMap));
    guideSteps::follow(*this, forceGuide::getName_MainButton_Button(E_g_function::arena));
    waitForText("Challenge the lord just above you.");
    guideSteps::follow(*this, forceGuide::getName_Arean_Rival());
    formationSteps::waitForFormation(*this);
    EXPECT_EQ(server.requests<cs_request_type::arena_query_rival>().size(), 1u);
    EXPECT_FALSE(UIWindowMgr::inst()->isForceGuiding());
}

}  // namespace
}  // namespace legions
