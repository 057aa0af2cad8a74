#include "guide/forced/step_info.h"
#include "modes/modes_targets.h"
#include "player/player_targets.h"
#include "support/game/formation_steps.h"
#include "support/game/guide_steps.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using ArenaGuide = Journey;

TEST_F(ArenaGuide, LeadsFromTheWorldMapIntoTheArenaAndLeavesTheChallengeToThePlayer) {
    logIn();
    UIWindowMgr::forceGuide("EnterArena");
    guideSteps::listen(*this, "The arena is open!");
    guideSteps::follow(*this, forceGuide::getName_MainButton_Button(E_g_function::worldMap));
    guideSteps::follow(*this, forceGuide::getName_MainButton_Button(E_g_function::arena));
    // The last words are a tip: a tap anywhere ends the guide, and the challenge is the player's own choice.
    waitForText("Challenge the lord just above you.");
    settle();
    tapAt({5, 5});
    waitUntil([] { return !UIWindowMgr::inst()->isForceGuiding(); }, "the guide's end");
    settle();
    EXPECT_TRUE(isShown("UI_Arena"));
    EXPECT_FALSE(canTap(forceGuide::getName_BattlePrepare_StartBtn()));
    EXPECT_TRUE(server.requests<cs_request_type::arena_query_rival>().empty());
}

}  // namespace
}  // namespace legions
