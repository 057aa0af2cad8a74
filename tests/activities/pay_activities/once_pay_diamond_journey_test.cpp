/*
 * Plays the packages' page through a refused claim, a purchase, a single claim and a claim of all
 * at once, and checks the counts shown against the requests the server received. The fixture
 * clears the player's record before the login, so the page opens with nothing bought. A refused
 * tap is answered on the page and must leave the request counts as they were.
 */
#include "localserver/features/activities/activities.h"
#include "player/state/player_state.h"
#include "support/game/activity_journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

/// The packages' rewards, run for three days, nothing bought; the events' window open at its page.
class OncePayDiamondJourney : public ActivityJourney<> {
protected:
    void SetUp() override {
        startManager();
        runAlone(Type::activity_once_pay_diamond);
        server.player().state.once_pay_diamond = {};
        logInAtTheEvents();
    }

    /// The packages as listed, top down.
    std::vector<std::string> tiers() const {
        std::vector<std::string> names;
        // Hidden cells are skipped, so the names are those the player sees.
        for (Node* cell : find("TierList")->children()) {
            if (cell->activeSelf()) names.push_back(cell->name());
        }
        return names;
    }
};

TEST_F(OncePayDiamondJourney, EachPurchaseOfAPackageBringsOneClaim) {
    tap("tier_1/Btn");
    waitForText("Buy this package to claim its reward.");
    tap("OneKey");
    waitForText("No package's reward can be claimed now.");

    buyFromTheBar("pack_1");
    EXPECT_EQ(textOf("tier_1/BtnDesc"), "Claim");
    const uint32_t money = player().getResourceValue(E_g_res_type::money);
    tap("tier_1/Btn");
    dismissLoot();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::money), money + 15000);
    EXPECT_EQ(textOf("tier_1/PayNumber"), "2") << "two claims left of three";

    buyFromTheBar("pack_3");
    buyFromTheBar("pack_1");
    tap("OneKey");
    dismissLoot();
    EXPECT_EQ(textOf("tier_3/BtnDesc"), "Claimed");
    EXPECT_EQ(textOf("tier_3/PayNumber"), "0");
    // Bought twice and claimed twice, once alone and once by OneKey: 3 - 2 = 1.
    EXPECT_EQ(textOf("tier_1/PayNumber"), "1");
    // OneKey was tapped twice, but the first tap found nothing to claim and sent nothing.
    EXPECT_EQ(server.requestCount(cs_request_type::request_one_key_activity_once_pay_diamond_reward), 1);
    EXPECT_EQ(tiers(), (std::vector<std::string>{"tier_1", "tier_2", "tier_3"}))
        << "those with claims left before the one claimed as often as it gives";
    tap("tier_3/Btn");
    waitForText("You have claimed this package's rewards as often as it gives them.");
    EXPECT_EQ(server.requestCount(cs_request_type::request_get_activity_once_pay_diamond_reward), 1);
}

}  // namespace
}  // namespace legions
