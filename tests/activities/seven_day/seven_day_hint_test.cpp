// The seven days' dots: a day's label while one of its reached tasks waits to be claimed, its half-price offer while
// a purchase is left, the day's tab while either is lit, and the top button while any day is.
#include "activities/events/seven_day/seven_day_activities_hint.h"
#include "activities/events/seven_day/seven_day_activities_state.h"
#include "localserver/world/player.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Label = E_g_sevenDay_activity_label;
using Push = cs_s_push_type;

const uint8_t daily = idOf(Label::daily);

class SevenDayDots : public Journey {
protected:
    void SetUp() override {
        startManager();
        logIn();
        wait(2);
    }

    static SevenDayActivitiesHint& hint() { return *SevenDayActivitiesHint::find(); }

    /// The day's every offer has been bought.
    void buyOut(uint8_t day) {
        server.player().push<Push::sevenDay_update>(
            {.day = day, .discount_buy_times = g_sevenDay_k.at(day).discount_buy_times});
        wait(2);
    }
};

TEST_F(SevenDayDots, TheFirstDayLightsItsLoginLabelAndOfferWhileLaterDaysStayDark) {
    EXPECT_TRUE(hint().taskArea(1, daily).showTips) << "the first day's login is reached";
    EXPECT_TRUE(hint().halfPrice(1).showTips);
    EXPECT_TRUE(hint().dayTab(1).showTips);
    EXPECT_TRUE(hint().mainButton.showTips);
    // A later day's offer can be bought in its time, and a task may already be reached: neither lights before its day.
    EXPECT_FALSE(hint().halfPrice(2).showTips);
    EXPECT_FALSE(hint().taskArea(2, daily).showTips);
    EXPECT_FALSE(hint().dayTab(2).showTips);
}

TEST_F(SevenDayDots, EachDotGoesOutOnceWhatLitItIsTakenAndTellsItsListenersOnce) {
    std::vector<bool> told;
    const Owner listener;
    hint().dayTab(1).delegate_showTips.subscribe(&listener, [&](bool on) { told.push_back(on); });

    buyOut(1);
    EXPECT_FALSE(hint().halfPrice(1).showTips);
    EXPECT_TRUE(hint().dayTab(1).showTips) << "the login is still to be claimed";

    // Every daily task of the first day claimed.
    for (const g_sevenDay_activities& row : g_sevenDay_activities_k) {
        if (row.day == 1 && row.label == daily)
            server.player().push<Push::sevenDay_activity_update>({.type = row.type, .index = row.index});
    }
    wait(2);
    EXPECT_FALSE(hint().taskArea(1, daily).showTips);
    const g_sevenDay& first = g_sevenDay_k.at(1);
    const bool othersLit = hint().taskArea(1, first.label_1).showTips || hint().taskArea(1, first.label_2).showTips;
    EXPECT_EQ(hint().dayTab(1).showTips, othersLit);
    EXPECT_EQ(hint().mainButton.showTips, othersLit);
    EXPECT_EQ(told, othersLit ? std::vector<bool>{} : std::vector<bool>{false});
}

TEST_F(SevenDayDots, TheNextDayLightsItsOwnOnceTheDayTurns) {
    server.moveTo("seven days", "day");
    wait(2);
    EXPECT_EQ(player().feature<SevenDayActivitiesState>().curDay(), 2);
    EXPECT_TRUE(hint().halfPrice(2).showTips);
    EXPECT_TRUE(hint().taskArea(2, daily).showTips) << "the second day's login is reached";
    EXPECT_TRUE(hint().dayTab(2).showTips);
}

}  // namespace
}  // namespace legions
