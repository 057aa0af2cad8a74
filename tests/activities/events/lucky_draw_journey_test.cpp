// The lucky draw by taps against the local server: a pig breaks on the prize won, the others show the prizes not won,
// the prize is paid and the next draw is dearer; a draw the run or the VIP level does not allow is told, not sent.
#include "activities/events/lucky_draw/activity_lucky_draw_state.h"
#include "localserver/features/activities/activities.h"
#include "localserver/world/player.h"
#include "support/game/activity_journey.h"
#include "support/game/told.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using Request = cs_request_type;
using Error = ActivityLuckyDrawState::LuckyDrawError;

class LuckyDrawJourney : public ActivityJourney<> {
protected:
    void SetUp() override {
        startManager();
        runAlone(E_g_activity_type::luckyDraw);
        held().state.player_info.vip = 0;
    }

    ActivityLuckyDrawState& draws() { return player().feature<ActivityLuckyDrawState>(); }
    localserver::Player& held() { return server.player(); }

    /// The prizes that the pigs other than the first show, as amounts.
    std::multiset<std::string> shownByTheOthers() {
        std::multiset<std::string> shown;
        for (size_t k = 1; k < draws().rwds().size(); ++k)
            if (isShown("pig_" + std::to_string(k) + "/Reward"))
                shown.insert(textOf("pig_" + std::to_string(k) + "/Reward"));
        return shown;
    }
};

TEST_F(LuckyDrawJourney, APigBreaksOnThePrizeWonAndTheOthersShowTheRest) {
    logInAtTheEvents();
    EXPECT_EQ(textOf("Consume"), "10");
    EXPECT_TRUE(showsText("Draws left: 3"));
    const uint32_t before = held().state.diamond;
    tap("pig_0/Btn");
    waitUntil([this] { return isShown("Mask"); }, "the show");
    waitUntil([this] { return isShown("pig_0/Reward"); }, "the prize in the pig");
    EXPECT_FALSE(isShown("UI_Loot")) << "the prize waits for the pigs";
    wait(1.2f);
    EXPECT_EQ(shownByTheOthers().size(), draws().rwds().size() - 1) << "every other pig shows a prize not won";
    dismissLoot();
    settle();
    EXPECT_FALSE(isShown("Mask"));
    EXPECT_FALSE(isShown("pig_0/Reward")) << "the pigs close again";
    EXPECT_EQ(draws().times(), 1);
    EXPECT_EQ(textOf("Consume"), "30");
    EXPECT_TRUE(showsText("Draws left: 2"));
    EXPECT_NE(held().state.diamond, before) << "paid 10, and any diamonds won";
}

/// Another answer may lower the waiting screen while the draw is on its way, and the player turn to another page: the
/// prize is shown all the same.
TEST_F(LuckyDrawJourney, APrizeThatComesAfterThePageWasLeftIsShownAllTheSame) {
    localserver::openActivity(server.world(), E_g_activity_type::once_pay, {.seconds = 3 * 86400});
    logInAtTheEvents();
    server.delayNext(Request::luckyDraw_rwd, 2);
    tap("pig_0/Btn");
    step();
    UIDlgMgr::hideWaiting();
    tap("tab_once_pay");
    waitFor("UI_Loot");
    EXPECT_EQ(draws().times(), 1);
}

TEST_F(LuckyDrawJourney, NoDrawLeftIsToldAndSendsNothing) {
    held().state.activity_luckyDraw.times = 3;
    // A stamp on the run's first second would be of no run.
    held().state.activity_luckyDraw.ts = held().now() + 1;
    logInAtTheEvents();
    ASSERT_EQ(draws().CanDarw(), Error::NotEnoughTimes);
    tap("pig_0/Btn");
    waitForText("You have none left in this event.");
    EXPECT_EQ(server.requestCount(Request::luckyDraw_rwd), 0);
}

TEST_F(LuckyDrawJourney, ALostAnswerLowersTheWaitingScreen) {
    logInAtTheEvents();
    tapWithTheAnswerLost("pig_0/Btn", Request::luckyDraw_rwd);
    EXPECT_FALSE(isShown("Mask"));
}

/// The prices are found by the draw's number, not by the row's place: with no row 3, the third draw costs what the
/// second did and the fourth what row 4 asks, on the page and in what is paid.
TEST_F(LuckyDrawJourney, AGapInThePricesKeepsEachDrawAtItsOwnRow) {
    g_luckyDraw_consume_k.erase(3);
    g_luckyDraw_consume_k.put({.id = 4, .need_res_type = idOf(E_g_res_type::diamond), .need_res_cnt = 90});
    held().state.player_info.vip = 3;
    held().state.activity_luckyDraw.times = 2;
    held().state.activity_luckyDraw.ts = held().now() + 1;
    held().state.diamond = 30;
    logInAtTheEvents();
    EXPECT_EQ(textOf("Consume"), "30");
    tap("pig_0/Btn");
    waitFor("UI_Loot");
    dismissLoot();
    settle();
    EXPECT_EQ(draws().times(), 3) << "thirty diamonds pay the third draw";
    EXPECT_EQ(textOf("Consume"), "90");
}

class LuckyDraw : public ActivityJourney<> {
protected:
    void SetUp() override { startManager(); }
    ActivityLuckyDrawState& draws() { return player().feature<ActivityLuckyDrawState>(); }
};

struct CheckCase {
    const char* name;
    bool running;
    uint8_t vip;
    uint8_t times;
    bool ofAnEarlierRun;
    uint32_t diamonds;
    Error expected;
    uint32_t price;
};

class LuckyDrawChecks : public LuckyDraw, public testing::WithParamInterface<CheckCase> {};

// VIP 0 allows three draws a run, VIP 3 four; prices are 10, 30 and 60, and 60 past the table's end.
TEST_P(LuckyDrawChecks, TheRunTheVipLevelAndThePriceDecide) {
    const CheckCase& c = GetParam();
    if (c.running)
        runAlone(E_g_activity_type::luckyDraw);
    else
        localserver::closeActivity(server.world(), E_g_activity_type::luckyDraw);
    localserver::Player& held = server.player();
    held.state.player_info.vip = c.vip;
    held.state.diamond = c.diamonds;
    held.state.activity_luckyDraw.times = c.times;
    held.state.activity_luckyDraw.ts = c.ofAnEarlierRun ? 1 : held.now() + 1;
    logIn();
    EXPECT_EQ(draws().CanDarw(), c.expected);
    if (c.running) {
        ASSERT_NE(draws().nextLuckyDrawCons(), nullptr);
        EXPECT_EQ(draws().nextLuckyDrawCons()->need_res_cnt, c.price);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LuckyDrawChecks,
                         testing::Values(CheckCase{"first", true, 0, 0, false, 100, Error::None, 10},
                                         CheckCase{"second", true, 0, 1, false, 100, Error::None, 30},
                                         CheckCase{"spent", true, 0, 3, false, 100, Error::NotEnoughTimes, 60},
                                         CheckCase{"earlierRun", true, 0, 3, true, 100, Error::None, 10},
                                         CheckCase{"pastTheTable", true, 3, 3, false, 100, Error::None, 60},
                                         CheckCase{"poor", true, 0, 1, false, 20, Error::NotEnoughResource, 30},
                                         CheckCase{"notRunning", false, 0, 0, false, 100, Error::NotStart, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LuckyDraw, ADrawOfARunPastItsEndIsToldEndedAndNotSent) {
    runAlone(E_g_activity_type::luckyDraw);
    logIn();
    tellOfAnEndedRun(E_g_activity_type::luckyDraw);
    std::optional<std::string> told;
    draws().luckyDraw(Told{&told});
    settle();
    EXPECT_EQ(told, "ui_failTips_luckyDraw_IsEnd");
    EXPECT_EQ(server.requestCount(Request::luckyDraw_rwd), 0);
}

}  // namespace
}  // namespace legions
