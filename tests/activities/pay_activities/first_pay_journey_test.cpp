/*
 * Takes the two today-first-pay activities through the same steps on both sides of a midnight, and
 * starts the newer one once more after the login. Where the kinds differ, as in the request they
 * send or the days that a tier needs, the parameter chooses. The clock matters throughout: the
 * fixture stops shortly before midnight, so the first day's steps have to fit into that time, and
 * a wait then crosses into the next day.
 */
#include "activities/hub/hub_records.h"
#include "activities/pay_activities/today_first_pay.h"
#include "localserver/features/activities/activities.h"
#include "player/state/player_state.h"
#include "support/game/activity_journey.h"
#include "support/game/told.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

using Type = E_g_activity_type;
constexpr uint32_t kDay = 86400;

/// A today-first-pay activity, run for three days from a minute before midnight, nothing paid; the events' window
/// open at its page.
class FirstPayJourney : public ActivityJourney<>, public testing::WithParamInterface<Type> {
protected:
    void SetUp() override {
        startManager();
        localserver::World& world = server.world();
        // The division drops the part of the day that has gone, so adding one and multiplying
        // gives the next midnight. With now at 100000 that is 2 * 86400 = 172800, and the clock is
        // set to 172740, a minute before it.
        world.advanceTo((world.now() / kDay + 1) * kDay - 60);
        runAlone(GetParam());
        server.player().state.activity_today_first_pay_state = {};
        server.player().state.activity_new_today_first_pay_state = {};
        logInAtTheEvents();
    }
};

TEST_P(FirstPayJourney, TodaysRewardWaitsForTheDaysPaymentAndTheDaysCountTowardTheTiers) {
    const bool newer = GetParam() == Type::new_today_first_pay;
    // The cast gives both arms the base type, so the result refers to the player's own feature, of
    // whichever kind, and the rest of the test need not tell them apart.
    const TodayFirstPay& pay = newer ? static_cast<const TodayFirstPay&>(player().feature<ActivityNewTodayFirstPay>())
                                     : player().feature<ActivityTodayFirstPay>();
    const cs_request_type claimRequest = newer ? cs_request_type::activity_new_today_first_pay_get_rewards
                                               : cs_request_type::activity_today_first_pay_get_rewards;
    // Asks the feature directly for the tier that needs this many days and returns the text key
    // that the player is told, or nothing if none has come once all has settled. A tier with
    // exactly that need has to exist, since the search result is followed unchecked.
    const auto tierClaimed = [&](uint16_t days) {
        std::optional<std::string> told;
        const auto tier =
            std::ranges::find_if(pay.RewardsList(), [&](const auto& entry) { return entry.second->NeedDay() == days; });
        tier->second->RequestGetReward(Told{&told});
        settle();
        return told;
    };
    EXPECT_EQ(tierClaimed(1), "ui_failTips_payActivities_activity_today_first_pay_enough") << "before the day is paid";
    EXPECT_EQ(server.requestCount(claimRequest), 0);
    EXPECT_FALSE(isShown("HintIcon"));
    tap("GetTodayButton");
    waitForText("Top up today to claim today's reward.");

    EXPECT_FALSE(isShown("BoxHintEffect"));
    buyFromTheBar();
    EXPECT_TRUE(isShown("HintIcon")) << "today's box lights";
    EXPECT_TRUE(isShown("BoxHintEffect"));
    const uint32_t diamonds = player().getResourceValue(E_g_res_type::diamond);
    tap("GetTodayButton");
    dismissLoot();
    EXPECT_GT(player().getResourceValue(E_g_res_type::diamond), diamonds);
    EXPECT_FALSE(isShown("HintIcon"));
    tap("GetTodayButton");
    waitForText("You have claimed today's reward already.");
    EXPECT_EQ(textOf("tier_2/Desc"), newer ? "Top-up days needed: 2" : "Top-up days needed: 3")
        << "the days that the tier needs, not those paid";
    EXPECT_EQ(textOf("tier_1/PayNumber"), "1/1");
    EXPECT_EQ(textOf("tier_2/PayNumber"), newer ? "1/2" : "1/3") << "one plain figure of the days against the need";
    EXPECT_EQ(find("tier_2/PayNumber")->get<UIText>().text().find("color"), std::string::npos);
    buyFromTheBar();
    EXPECT_EQ(textOf("tier_1/PayNumber"), "1/1") << "a second payment on the same day counts no day";

    // The day began its last minute in SetUp(), so 90 seconds are sure to end after midnight.
    wait(90);
    buyFromTheBar();
    EXPECT_TRUE(isShown("HintIcon")) << "a new day, a new first payment";
    EXPECT_EQ(textOf("tier_2/PayNumber"), newer ? "2/2" : "2/3");
    EXPECT_EQ(textOf("tier_1/PayNumber"), newer ? "1/1" : "2/1") << "the newer page counts no further than the tier";
    tap("tier_1/Btn");
    dismissLoot();
    EXPECT_EQ(textOf("tier_1/BtnDesc"), "Claimed");
    // Taken as it stands after the earlier claims. Only a change matters: asking for a claimed
    // tier must not send anything.
    const int sent = server.requestCount(claimRequest);
    EXPECT_EQ(tierClaimed(1), "ui_failTips_payActivities_activity_today_first_pay_already_get") << "a tier claimed";
    EXPECT_EQ(server.requestCount(claimRequest), sent);
}

TEST_P(FirstPayJourney, ADayPaidButNotClaimedGoesDarkAtMidnight) {
    buyFromTheBar();
    EXPECT_TRUE(isShown("HintIcon"));
    wait(90);
    EXPECT_FALSE(isShown("HintIcon")) << "yesterday's payment no longer claims today's reward";
}

// The enumerator's name becomes part of the test's name, so a failure tells which activity it was.
// GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Kinds, FirstPayJourney, testing::Values(Type::today_first_pay, Type::new_today_first_pay),
                         [](const auto& info) { return std::string(enumName(info.param)); });

}  // namespace
}  // namespace legions

namespace legions {
namespace {

// Stands on the plain Journey because the fixture above logs in with its activity already running,
// and here the run has to begin after the login.
class NewFirstPayLaterJourney : public Journey {};

TEST_F(NewFirstPayLaterJourney, ARunThatBeginsAfterTheLoginBringsTheTiersOfItsSet) {
    startManager();
    // Closed before the login, so the client starts without tiers and whatever it shows later must
    // have come with the opening.
    localserver::closeActivity(server.world(), E_g_activity_type::new_today_first_pay);
    logIn();
    EXPECT_TRUE(player().feature<ActivityNewTodayFirstPay>().RewardsList().empty());
    localserver::openActivity(server.world(), E_g_activity_type::new_today_first_pay, {.seconds = 3 * kDay});
    settle();
    open("UI_Activity", ActivityData(E_g_activity_type::new_today_first_pay));
    EXPECT_TRUE(isShown("tier_3"));
    // The third tier of this set needs four days, and none has been paid.
    EXPECT_EQ(textOf("tier_3/PayNumber"), "0/4");
}

}  // namespace
}  // namespace legions
