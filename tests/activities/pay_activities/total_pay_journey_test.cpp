/*
 * Takes one tier of the accumulated pay from out of reach, through a payment, to claimed, and then
 * closes the event under the open window. The fixture starts the event and clears the payments
 * before it logs in at the events' window. Requests are counted on the server, to show that a tier
 * which cannot be claimed sends nothing.
 */
#include "activities/pay_activities/accumulate_pay.h"
#include "localserver/features/activities/activities.h"
#include "player/state/player_state.h"
#include "support/game/activity_journey.h"
#include "support/game/switched_off.h"
#include "support/game/told.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

/// The accumulated pay, run for three days, nothing paid yet; the events' window open at its page.
class TotalPayJourney : public ActivityJourney<> {
protected:
    void SetUp() override {
        startManager();
        runAlone(Type::total_pay);
        server.player().state.activity_accumulate_pay = {};
        logInAtTheEvents();
    }

    // Follows the order of the nodes in the list; empty when the list is not there or has no
    // tiers.
    std::string lastTier() const {
        const Node* list = find("TierList");
        return list && !list->children().empty() ? list->children().back()->name() : "";
    }
};

TEST_F(TotalPayJourney, APaymentSwitchesOnTheFirstTierWhichIsClaimedOnce) {
    EXPECT_EQ(textOf("tier_1/PayNumber"), "0");
    tapSwitchedOff(*this, "tier_1/Btn");
    EXPECT_EQ(server.requestCount(cs_request_type::activity_accumulate_pay_get_rewards), 0);

    buyFromTheBar();
    EXPECT_EQ(textOf("tier_1/PayNumber"), "1");
    EXPECT_EQ(textOf("tier_1/BtnDesc"), "Claim");
    EXPECT_TRUE(isShown("tab_total_pay/Redot"));
    const uint32_t money = player().getResourceValue(E_g_res_type::money);
    tap("tier_1/Btn");
    dismissLoot();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::money), money + 20000);
    EXPECT_EQ(textOf("tier_1/BtnDesc"), "Claimed");
    EXPECT_EQ(lastTier(), "tier_1") << "a claimed tier moves to the end";
    EXPECT_FALSE(isShown("tab_total_pay/Redot")) << "nothing else to claim, while the window stays open";

    tapSwitchedOff(*this, "tier_1/Btn");
    std::optional<std::string> told;
    // The switched-off button cannot reach this refusal, so the tier is asked directly. The
    // claimed tier is expected first in CurrentRewards, although the window now lists it last.
    player().feature<ActivityAccumulatePay>().CurrentRewards().front()->GetReward(Told{&told});
    settle();
    EXPECT_EQ(told, "ui_failTips_payActivities_activity_already_get") << "asked of the tier itself";
    // Still the one request of the successful claim: the refusal was given without asking the
    // server.
    EXPECT_EQ(server.requestCount(cs_request_type::activity_accumulate_pay_get_rewards), 1);
}

TEST_F(TotalPayJourney, TheCloseOfTheRunTakesItsTabAndTheHubWithIt) {
    // Nothing is tapped: the close on the server must by itself take the open window down.
    localserver::closeActivity(server.world(), Type::total_pay);
    waitUntilGone("UI_Activity");
}

}  // namespace
}  // namespace legions
