/*
 * Takes the first top-up reward from the town's button to the loot, with the server's pay status
 * deciding what the window's button does: it claims when the status is can_get and leads to the
 * store before any payment. paidOnce() pushes nothing, so it has to come before logIn(). The last
 * journey loses the answer to a claim.
 */
#include <algorithm>

#include "player/pay/pay_records.h"
#include "support/game/purchase_journey.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

class FirstPayJourney : public PurchaseJourney {
protected:
    void paidOnce() { server.player().state.pay_rwd_status_first = cs_pay_rwd_status::can_get; }

    void openFromTheTown() {
        tapText("First Top-up");
        waitFor("UI_FirstPay");
        settle();
    }

    // Counts in the server's state, not the client's, how many heroes carry the id that the reward
    // row names. The id is read from the tables, so the count follows them.
    long heroesOfTheReward() {
        const auto rewards = static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::payRwd_first_rewards_id));
        return std::ranges::count(server.player().state.heros, g_rewards_k.at(rewards, 1).reward_id, &cs_hero::id);
    }
};

TEST_F(FirstPayJourney, TheRewardIsClaimedOnceFromTheTownsButton) {
    paidOnce();
    // The player might hold this hero already, so the test checks for one more and not for a fixed
    // number.
    const long heroesBefore = heroesOfTheReward();
    logIn();
    openFromTheTown();
    EXPECT_EQ(textOf("UI_FirstPay/title"), "First Top-up Reward");
    EXPECT_EQ(textOf("UI_FirstPay/BtnDesc"), "Claim");
    tap("UI_FirstPay/m_BtnGo");
    waitFor("UI_Loot");
    tapText("Tap to continue");
    settle();
    EXPECT_FALSE(isShown("UI_FirstPay"));
    EXPECT_TRUE(player().feature<PayRecords>().PayRwdGotFirst());
    EXPECT_EQ(heroesOfTheReward(), heroesBefore + 1);
    EXPECT_FALSE(isShown("UI_FirstPay")) << "no further offer, so the window does not come back";
    EXPECT_THROW(tapText("First Top-up"), std::exception) << "the town's button goes once the reward is taken";
}

TEST_F(FirstPayJourney, BeforeAnyPaymentTheButtonLeadsToTheStore) {
    logIn();
    EXPECT_FALSE(isShown("m_RedDot_FirstPay")) << "nothing to claim yet";
    EXPECT_TRUE(isShown("m_Effect_FristPay"));
    openFromTheTown();
    EXPECT_EQ(textOf("UI_FirstPay/BtnDesc"), "Top Up");
    tap("UI_FirstPay/m_BtnGo");
    waitFor("UI_Pay");
    settle();
    EXPECT_FALSE(isShown("UI_FirstPay"));
}

TEST_F(FirstPayJourney, AClaimWhoseAnswerIsLostLowersTheWaitingScreen) {
    paidOnce();
    logIn();
    openFromTheTown();
    tapWithTheAnswerLost("UI_FirstPay/m_BtnGo", cs_request_type::pay_first_rwd);
    // A fatal failure inside the helper ends only the helper, so the test has to return by itself.
    if (HasFatalFailure()) return;
    EXPECT_FALSE(player().feature<PayRecords>().PayRwdGotFirst());
}

}  // namespace
}  // namespace legions
