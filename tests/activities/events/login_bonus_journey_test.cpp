// The login bonus by taps against the local server: today's day is signed and paid, the claim waits for midnight and
// the calendar follows the clock; a group's last day leads to the next group's first.
#include "activities/events/login_bonus/new_login_bonus_state.h"
#include "activities/hub/hub_records.h"
#include "core/text/string_util.h"
#include "localserver/world/player.h"
#include "player/rewards/rwd_util.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "ui/widgets/buttons/ui_clickable.h"

namespace legions {
namespace {

using Can = NewLoginBonusState::CanBonus;

// Signs the daily login bonus from the benefits page and checks the client's state and the
// calendar's cells after it. Each test seeds the last signed day and the claim's timer on the
// server first, then logs in and opens the tab. From there a day moves on by a claim, by a new
// login after the server's clock was moved, or by the timer running out under the open page.
class LoginBonusJourney : public Journey {
protected:
    void SetUp() override { startManager(); }

    NewLoginBonusState& bonus() { return player().feature<NewLoginBonusState>(); }
    localserver::Player& held() { return server.player(); }

    /// The last claimed day, and whether today's claim is open.
    void seed(uint8_t group, uint8_t index, bool open) {
        // The claim opens when the timer has run out: a length of 0 is over at once, while 3600
        // leaves an hour to wait.
        held().state.new_login_bonus = {group, index, {.ts = held().now(), .dur = open ? 0u : 3600u}};
    }

    void openThePage() {
        logIn();
        tap(forceGuide::getName_MainButton_Button(E_g_function::benefit));
        waitFor("UI_Benefit");
        tap("tab_login_bonus");
        settle();
    }

    // The grid holds empty places besides the days, so only children named day_ are counted. A
    // grid that is not there counts as 0.
    int dayCells() {
        int cells = 0;
        if (const Node* grid = find("CellGroup"))
            for (const Node* cell : grid->children()) cells += cell->name().starts_with("day_") ? 1 : 0;
        return cells;
    }
};

TEST_F(LoginBonusJourney, SigningPaysTodayAndTheNextClaimWaitsForMidnight) {
    // Days 1 and 2 are signed and the claim is open, so today is day 3; signing turns the index
    // from 2 to 3.
    seed(1, 2, true);
    openThePage();
    EXPECT_EQ(textOf("LoginDaysText"), "Days signed: 2");
    EXPECT_EQ(dayCells(), 7);
    EXPECT_FALSE(isShown("day_3/SignPanel"));
    tap("Btn");
    dismissLoot();
    EXPECT_EQ(bonus().Index(), 3);
    EXPECT_EQ(bonus().canBonus(), Can::already);
    EXPECT_EQ(textOf("LoginDaysText"), "Days signed: 3");
    EXPECT_TRUE(isShown("day_3/SignPanel"));
    EXPECT_TRUE(isShown("today/Sign"));

    tap("Btn");
    settle();
    EXPECT_EQ(server.requestCount(cs_request_type::request_new_login_bonus), 1) << "signed already, nothing is sent";

    // The client learns the new time at its next login.
    server.moveTo("daily reset", "reset");
    reconnect();
    waitUntil([this] { return bonus().canBonus() == Can::ok; }, "tomorrow's claim");
    EXPECT_EQ(bonus().Toda_data()->index, 4);
}

TEST_F(LoginBonusJourney, ADayThatAVipLevelDoublesSaysSoOnItsCellAndAsToday) {
    seed(1, 2, true);
    openThePage();
    // Group 1, day 3: the day that follows the seeded index 2. Day 4, tomorrow's, is the plain one
    // it is compared with.
    const g_new_login_bonus& today = *g_new_login_bonus_k.find(1, 3);
    ASSERT_NE(today.double_vip_level, 0) << "the sample's third day is doubled";
    ASSERT_EQ(g_new_login_bonus_k.find(1, 4)->double_vip_level, 0);
    EXPECT_TRUE(isShown("today/VipPanel"));
    EXPECT_FALSE(isShown("today/NoVipName"));
    EXPECT_EQ(textOf("today/VipNumShow"), StringUtil::ToLocal("ui_vip_level", today.double_vip_level));
    EXPECT_EQ(textOf("today/ItemName"), StringUtil::ToLocal(RwdUtil::GetName(today.reward_type, today.reward_id)));
    EXPECT_TRUE(isShown("tomorrow/NoVipName")) << "only today's panel tells the doubling";
    EXPECT_FALSE(isShown("tomorrow/VipPanel"));
    EXPECT_TRUE(isShown("day_3/Vip"));
    EXPECT_FALSE(isShown("day_4/Vip"));
    EXPECT_EQ(find("CellGroup")->children().size(), 32u) << "seven days and the empty places after them";
}

TEST_F(LoginBonusJourney, APageLeftOpenOffersTheNextClaimOnceItOpens) {
    seed(1, 2, true);
    // Tomorrow comes a minute after the claim.
    server.serve<cs_request_type::request_new_login_bonus>([](localserver::Player& held) {
        // Stands in for the server's own answer, so it must both store the new day and push it;
        // the client moves to index 3 by that push. The empty rewards are why no loot is dismissed
        // after the tap.
        held.state.new_login_bonus = {1, 3, {.ts = held.now(), .dur = 60}};
        held.push<cs_s_push_type::update_new_login_bonus>(held.state.new_login_bonus);
        return cs_rewards{};
    });
    openThePage();
    tap("Btn");
    settle();
    // Looks the button up at each call, so the same check serves before and after the wait.
    const auto signable = [this] { return !find("Btn")->get<UIComButton>().isDrawnOff(); };
    EXPECT_EQ(bonus().Index(), 3);
    EXPECT_EQ(bonus().canBonus(), Can::already);
    EXPECT_FALSE(signable());
    EXPECT_TRUE(isShown("today/Sign"));

    // Five seconds more than the timer's 60. No login and no push comes in between, so the page
    // has to notice the end of the timer by itself.
    wait(65);
    EXPECT_TRUE(signable()) << "the open page offers the next day's claim once it opens";
    EXPECT_FALSE(isShown("today/Sign"));
    EXPECT_EQ(bonus().Toda_data()->index, 4);
}

TEST_F(LoginBonusJourney, AfterAGroupsLastDayTheNextGroupBeginsUnsigned) {
    // Day 7 is the group's last, and with the claim open today already belongs to group 2, day 1.
    // The count of signed days therefore starts from 0 before anything is claimed.
    seed(1, 7, true);
    openThePage();
    EXPECT_EQ(textOf("LoginDaysText"), "Days signed: 0");
    ASSERT_NE(bonus().Toda_data(), nullptr);
    EXPECT_EQ(bonus().Toda_data()->group, 2);
    EXPECT_EQ(bonus().Toda_data()->index, 1);
    EXPECT_FALSE(isShown("day_1/SignPanel"));
    tap("Btn");
    dismissLoot();
    EXPECT_EQ(bonus().Group(), 2);
    EXPECT_EQ(bonus().Index(), 1);
}

TEST_F(LoginBonusJourney, OnAGroupsLastDayItStillShowsThatGroupSigned) {
    // The same day 7 as in the test above, but with an hour left on the timer: today is still the
    // signed day, so the count stays at 7 and the next group appears only as tomorrow.
    seed(1, 7, false);
    openThePage();
    EXPECT_EQ(textOf("LoginDaysText"), "Days signed: 7");
    EXPECT_TRUE(isShown("day_7/SignPanel"));
    ASSERT_NE(bonus().Tomorrow_data(), nullptr);
    EXPECT_EQ(bonus().Tomorrow_data()->group, 2) << "tomorrow is the next group's first day";
    EXPECT_EQ(bonus().Tomorrow_data()->index, 1);
}

TEST_F(LoginBonusJourney, ALostAnswerLowersTheWaitingScreen) {
    // The claim must be open, or the tap would send no request whose answer could be lost.
    seed(1, 2, true);
    openThePage();
    tapWithTheAnswerLost("Btn", cs_request_type::request_new_login_bonus);
}

}  // namespace
}  // namespace legions
