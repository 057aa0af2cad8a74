/*
 * Plays the once pay from the store to the claims, first by taps on the page and then by calls on
 * the reward objects behind it. The taps go in the order the rules demand: a top-up earns the day,
 * the day earned opens the box, and the tab's red dot goes out once both are claimed. The direct
 * calls then reach refusals that the page gives no button for.
 */
#include "activities/pay_activities/once_pay.h"
#include "localserver/features/activities/activities.h"
#include "player/state/player_state.h"
#include "support/game/activity_journey.h"
#include "support/game/told.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

/// The once pay on the first day of its run, nothing earned; the events' window open at its page.
class OncePayJourney : public ActivityJourney<> {
protected:
    void SetUp() override {
        startManager();
        runAlone(Type::once_pay);
        server.player().state.activity_once_pay = {};
        logInAtTheEvents();
    }
};

TEST_F(OncePayJourney, ATopUpLargeEnoughOnItsDayEarnsTheDayAndTheBox) {
    EXPECT_FALSE(isShown("day_2/BtnPay/Button")) << "only today's leads to the store";
    // Today's button opens the store, where both top-ups are made before the page is looked at
    // again.
    tap("day_1/BtnPay");
    waitFor("UI_Pay");
    tap("pack_1/m_Pay");
    waitFor("UI_BuyTips");
    tap("UI_BuyTips/money");
    dismissLoot();
    EXPECT_FALSE(player().feature<ActivityOncePay>().AnyDayCanGet()) << "one unit is less than the day's two";
    tap("pack_2/m_Pay");
    waitFor("UI_BuyTips");
    tap("UI_BuyTips/money");
    dismissLoot();
    closeWindow();
    EXPECT_TRUE(isShown("tab_once_pay/Redot"));

    const uint32_t money = player().getResourceValue(E_g_res_type::money);
    tap("day_1/BtnGet");
    dismissLoot();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::money), money + 5000);
    EXPECT_TRUE(isShown("day_1/BtnGot"));

    EXPECT_TRUE(isShown("BoxHintIcon")) << "one day earned opens the first box";
    EXPECT_TRUE(isShown("BoxHintEffect")) << "the box that can be opened glows";
    EXPECT_TRUE(isShown("tab_once_pay/Redot")) << "the box alone keeps the tab lit";
    tap("Box");
    waitFor("UI_Reward_Box");
    tapText("Claim");
    dismissLoot();
    EXPECT_FALSE(isShown("BoxHintIcon"));
    EXPECT_FALSE(isShown("BoxHintEffect"));
    EXPECT_FALSE(isShown("tab_once_pay/Redot"));
    tap("RightArrow");
    settle();
    EXPECT_EQ(textOf("TitleTips"), "Days of a large enough single top-up needed: 3");

    // What the page would not offer, asked of the rewards themselves, is told and not sent.
    const auto& days = player().feature<ActivityOncePay>().CommonRewardList();
    // Looks the reward up by its index at each call; the index must be in the list, as the result
    // is dereferenced unchecked.
    const auto day = [&](uint8_t index) { return *std::ranges::find(days, index, &ActivityOncePayReward::Index); };
    // Counted after the claims made by taps, so that equality at the end means the three refusals
    // sent nothing.
    const int sent = server.requestCount(cs_request_type::activity_once_pay_get_rewards);
    std::optional<std::string> told;
    const auto claim = [&](const ActivityOncePayReward& reward) {
        // Cleared first, so that a claim left unanswered cannot pass on the message of the one
        // before.
        told.reset();
        reward.requestGetReward(Told{&told});
        settle();
        return told;
    };
    EXPECT_EQ(claim(*day(1)), "ui_failTips_payActivities_login_activite_already_get") << "a day claimed";
    EXPECT_EQ(claim(*day(2)), "ui_failTips_payActivities_activity_once_pay_enough") << "a day not earned";
    localserver::closeActivity(server.world(), Type::once_pay);
    settle();
    // Day 1 is still claimed, yet the answer is now the run's end: that check comes before the one
    // for a claimed day.
    EXPECT_EQ(claim(*day(1)), "ui_failTips_payActivities_activity_already_end") << "a day of a run that has closed";
    EXPECT_EQ(server.requestCount(cs_request_type::activity_once_pay_get_rewards), sent);
}

}  // namespace
}  // namespace legions
