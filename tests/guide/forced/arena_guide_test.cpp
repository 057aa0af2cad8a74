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

TEST_F(ArenaGuide, ATapOnTheTipWhileTheRivalsLoadEndsTheGuide) {
    logIn();
    UIWindowMgr::forceGuide("EnterArena");
    guideSteps::listen(*this, "The arena is open!");
    guideSteps::follow(*this, forceGuide::getName_MainButton_Button(E_g_function::worldMap));
    server.delayNext(cs_request_type::arena_rivals_refresh, 2);
    guideSteps::follow(*this, forceGuide::getName_MainButton_Button(E_g_function::arena));
    waitForText("Challenge the lord just above you.");
    wait(0.2f);
    // The arena's own loading mark lies in its list, under the guide, so the tap reaches the tip.
    ASSERT_TRUE(isShown("m_Waiting")) << "the rivals are still on their way";
    tapAt({5, 5});
    wait(0.2f);
    EXPECT_FALSE(UIWindowMgr::inst()->isForceGuiding()) << "the first tap ended the guide";
    waitUntil([this] { return !isShown("m_Waiting"); }, "the rivals");
    EXPECT_FALSE(findAll("Btn_Start").empty()) << "the list is drawn once it comes";
}

}  // namespace
}  // namespace legions
