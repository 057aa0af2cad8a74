#include "localserver/features/activities/activities.h"
#include "player/state/player_state.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

/// The packages' rewards, run for three days, nothing bought; the events' window open at its page.
class OncePayDiamondJourney : public Journey {
protected:
    void SetUp() override {
        startManager();
        for (const g_activity_type& row : g_activity_type_k)
            if (row.need_gm != 0) localserver::closeActivity(server.world(), Type{row.id});
        localserver::openActivity(server.world(), Type::activity_once_pay_diamond, {.seconds = 3 * 86400});
        server.player().state.once_pay_diamond = {};
        logIn();
        tap(forceGuide::getName_MainButton_Button(E_g_function::activity_bonus));
        waitFor("UI_Activity");
        settle();
    }

    void buy(const std::string& pack) {
        tap("UI_Activity/add");
        waitFor("UI_Pay");
        tap(pack + "/m_Pay");
        waitFor("UI_BuyTips");
        tap("UI_BuyTips/money");
        dismissLoot();
        closeWindow();
    }
};

TEST_F(OncePayDiamondJourney, EachPurchaseOfAPackageBringsOneClaim) {
    tap("tier_1/Btn");
    waitForText("Buy this package to claim its reward.");
    tap("OneKey");
    waitForText("No package's reward can be claimed now.");

    buy("pack_1");
    EXPECT_EQ(textOf("tier_1/BtnDesc"), "Claim");
    const uint32_t money = player().getResourceValue(E_g_res_type::money);
    tap("tier_1/Btn");
    dismissLoot();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::money), money + 15000);
    EXPECT_EQ(textOf("tier_1/PayNumber"), "2") << "two claims left of three";

    buy("pack_3");
    buy("pack_1");
    tap("OneKey");
    dismissLoot();
    EXPECT_EQ(textOf("tier_3/BtnDesc"), "All claimed");
    EXPECT_EQ(textOf("tier_1/PayNumber"), "1");
    EXPECT_EQ(server.requestCount(cs_request_type::request_one_key_activity_once_pay_diamond_reward), 1);
}

}  // namespace
}  // namespace legions
