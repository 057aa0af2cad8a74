#include "localserver/features/activities/activities.h"
#include "player/state/player_state.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

/// The accumulated pay, run for three days, nothing paid yet; the events' window open at its page.
class TotalPayJourney : public Journey {
protected:
    void SetUp() override {
        startManager();
        for (const g_activity_type& row : g_activity_type_k)
            if (row.need_gm != 0) localserver::closeActivity(server.world(), Type{row.id});
        localserver::openActivity(server.world(), Type::total_pay, {.seconds = 3 * 86400});
        server.player().state.activity_accumulate_pay = {};
        logIn();
        tap(forceGuide::getName_MainButton_Button(E_g_function::activity_bonus));
        waitFor("UI_Activity");
        settle();
    }

    /// Buys the cheapest package of ingots in the store, from the window's own bar.
    void buyAPackage() {
        tap("UI_Activity/add");
        waitFor("UI_Pay");
        tap("pack_1/m_Pay");
        waitFor("UI_BuyTips");
        tap("UI_BuyTips/money");
        dismissLoot();
        closeWindow();
    }

    std::string lastTier() const {
        const Node* list = find("TierList");
        return list && !list->children().empty() ? list->children().back()->name() : "";
    }
};

TEST_F(TotalPayJourney, APaymentOpensTheFirstTierWhichIsClaimedOnce) {
    EXPECT_EQ(textOf("tier_1/PayNumber"), "0");
    tap("tier_1/Btn");
    waitForText("You have not topped up enough for this yet.");
    EXPECT_EQ(server.requestCount(cs_request_type::activity_accumulate_pay_get_rewards), 0);

    buyAPackage();
    EXPECT_EQ(textOf("tier_1/PayNumber"), "1");
    EXPECT_EQ(textOf("tier_1/BtnDesc"), "Claim");
    const uint32_t money = player().getResourceValue(E_g_res_type::money);
    tap("tier_1/Btn");
    dismissLoot();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::money), money + 20000);
    EXPECT_EQ(textOf("tier_1/BtnDesc"), "Claimed");
    EXPECT_EQ(lastTier(), "tier_1") << "a claimed tier moves to the end";

    tap("tier_1/Btn");
    waitForText("You have claimed this already.");
    EXPECT_EQ(server.requestCount(cs_request_type::activity_accumulate_pay_get_rewards), 1);
}

TEST_F(TotalPayJourney, TheCloseOfTheRunTakesItsTabAndTheHubWithIt) {
    localserver::closeActivity(server.world(), Type::total_pay);
    waitUntilGone("UI_Activity");
}

}  // namespace
}  // namespace legions
