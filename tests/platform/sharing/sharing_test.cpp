/*
 * Takes the battle sharing card from opening to closing, through success, a missing app, failure
 * and the back key. The card stops game time while it is up, and the checks after closing confirm
 * that the former pace returns, that the end callback ran once and that no share is still in
 * progress.
 */
#include "engine/runtime/time.h"
#include "platform/sdk/desktop_platform.h"
#include "platform/sharing/share_mgr.h"
#include "tests/support/game/journey.h"

namespace legions {
namespace {

class Sharing : public Journey {
protected:
    void SetUp() override {
        logIn();
        // A pace other than 1 shows that closing restores the earlier value and does not merely
        // reset it.
        Time::setScale(2);
        ShareMgr::inst()->ShowBattlePreview([this] { ++ended; });
        ASSERT_EQ(Time::scale(), 0);
    }

    void expectClosed() {
        waitUntilGone("m_ShareBattle");
        EXPECT_EQ(Time::scale(), 2);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(ShareMgr::inst()->isProgress());
    }

    int ended = 0;
};

TEST_F(Sharing, APictureIsSharedAndRewarded) {
    tap("m_Share");
    waitForText("Shared!");
    EXPECT_FALSE(isShown("m_Share"));
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / "Share.png"));
    EXPECT_EQ(server.requestCount(cs_request_type::get_youxifenxiang), 1);
    wait(2);
    EXPECT_TRUE(isShown("m_ShareBattle"));
    expectClosed();
}

TEST_F(Sharing, ALaterShareOfTheDayIsSharedAndNotRewardedAgain) {
    const uint32_t before = server.player().state.diamond;
    tap("m_Share");
    expectClosed();
    // The second card gets an empty callback, so the card must also close without one.
    ShareMgr::inst()->ShowBattlePreview({});
    tap("m_Share");
    waitForText("Shared!");
    waitUntilGone("m_ShareBattle");
    EXPECT_EQ(server.requestCount(cs_request_type::get_youxifenxiang), 2);
    // Both shares reach the server, but the diamonds rise by 20 in total.
    EXPECT_EQ(server.player().state.diamond, before + 20);
}

TEST_F(Sharing, WithoutTheAppEitherAnswerCloses) {
    DesktopPlatform::current().hasSocialApp = false;
    tap("m_Share");
    waitForText("not installed");
    tapText("No");
    expectClosed();
}

TEST_F(Sharing, AFailureEarnsNothing) {
    DesktopPlatform::current().sharingSucceeds = false;
    tap("m_Share");
    waitForText("Sharing failed");
    expectClosed();
    EXPECT_EQ(server.requestCount(cs_request_type::get_youxifenxiang), 0);
}

TEST_F(Sharing, ASecondCardKeepsTheGamesPaceAndTheBackKeyClosesIt) {
    // Opened while the first card already holds time at 0. Taking that 0 as the pace to restore
    // would leave the game frozen; the pace must still return to 2, with the first card's callback
    // run once.
    ShareMgr::inst()->ShowBattlePreview({});
    pressBack();
    expectClosed();
}

}  // namespace
}  // namespace legions
