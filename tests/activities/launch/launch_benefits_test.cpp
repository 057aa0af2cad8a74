/*
 * Plays the launch gift by taps: offered on arrival, claimed, and refused. The fixture leaves the
 * gift untaken on the server before the login, and the tests then compare that flag with the
 * client's own record of it, which taken() reads.
 */
#include "player/guide_line/guide_line.h"
#include "player/state/player_state.h"
#include "support/game/journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

class LaunchBenefitsJourney : public Journey {
protected:
    void SetUp() override { server.player().state.online_benefits = false; }

    static bool taken() { return player().feature<GuideLine>().OnlineBenefits; }
};

TEST_F(LaunchBenefitsJourney, TheGiftIsOfferedOnArrivalAndFromTheTownUntilItIsTaken) {
    logIn();
    waitFor("UI_LaunchBenefits");
    settle();
    EXPECT_EQ(textOf("m_VipLvText"), "3");
    closeWindow();
    ASSERT_FALSE(taken());

    tapText("Welcome");
    waitFor("UI_LaunchBenefits");
    settle();
    // Read just before the claim, since the check below is on the difference: 300 more than
    // whatever the player held.
    const uint32_t diamonds = player().getResourceValue(E_g_res_type::diamond);
    tap("UI_LaunchBenefits/Claim");
    waitFor("UI_Loot");
    tapText("Tap to continue");
    settle();
    EXPECT_TRUE(taken());
    EXPECT_FALSE(isShown("UI_LaunchBenefits"));
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond), diamonds + 300);
    EXPECT_THROW(tapText("Welcome"), std::exception) << "the town's button is gone";

    reconnect();
    settle();
    EXPECT_FALSE(isShown("UI_LaunchBenefits")) << "a new login does not offer it again";
    EXPECT_THROW(tapText("Welcome"), std::exception);
}

TEST_F(LaunchBenefitsJourney, TheGiftClaimedOnArrivalGoesOnceItsRewardsHaveBeenSeen) {
    logIn();
    waitFor("UI_LaunchBenefits");
    settle();
    tap("UI_LaunchBenefits/Claim");
    waitFor("UI_Loot");
    tapText("Tap to continue");
    settle();
    EXPECT_TRUE(taken());
    EXPECT_FALSE(isShown("UI_LaunchBenefits"));
}

TEST_F(LaunchBenefitsJourney, ARefusedClaimIsShownAndTheGiftStaysOffered) {
    logIn();
    waitFor("UI_LaunchBenefits");
    settle();
    // Only the server's state changes and nothing is pushed, so the client still shows the gift
    // and sends a claim that the server turns down.
    server.player().state.online_benefits = true;  // taken on another device
    tap("UI_LaunchBenefits/Claim");
    waitForText("That cannot be done right now.");
    settle();
    EXPECT_FALSE(UIDlgMgr::isWaiting());
    // The refusal must not mark the gift as taken on the client, although the server's flag is now
    // set.
    EXPECT_FALSE(taken());
}

}  // namespace
}  // namespace legions
