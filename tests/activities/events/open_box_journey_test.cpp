// The pay box by taps against the local server: the day's free single opening, then priced ones and ten at once, each
// bursting the chest until it is tapped; one's own openings in their list; the lucky list following the server.
#include "activities/events/open_box/open_pay_box_state.h"
#include "engine/ui/layout/ui_rect.h"
#include "localserver/world/player.h"
#include "player/rewards/rwd_util.h"
#include "support/game/activity_journey.h"
#include "support/game/told.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Request = cs_request_type;
using Can = OpenPayBoxState::can_open_pay_box_;

class OpenBoxJourney : public ActivityJourney<> {
protected:
    void SetUp() override {
        startManager();
        runAlone(E_g_activity_type::open_pay_box);
    }

    OpenPayBoxState& box() { return player().feature<OpenPayBoxState>(); }
    localserver::Player& held() { return server.player(); }

    /// Opens, sees the chest burst and taps it for the loot.
    void openAndTapTheChest(const std::string& button) {
        tap(button);
        waitUntil([this] { return isShown("effect"); }, "the chest bursting");
        EXPECT_FALSE(isShown("Box"));
        EXPECT_FALSE(isShown("UI_Loot")) << "the loot waits for a tap";
        tap("EffectTap");
        dismissLoot();
        EXPECT_FALSE(isShown("effect"));
        EXPECT_TRUE(isShown("Box"));
    }

    int luckyRows() {
        int rows = 0;
        if (const Node* list = find("Luck"))
            for (const Node* row : list->children()) rows += row->activeSelf() ? 1 : 0;
        return rows;
    }
};

TEST_F(OpenBoxJourney, TheFreeOpeningComesFirstThenOpeningsArePaid) {
    logInAtTheEvents();
    EXPECT_TRUE(isShown("Gratis"));
    EXPECT_FALSE(isShown("Load1"));
    const uint32_t before = held().state.diamond;
    openAndTapTheChest("OpenOne");
    EXPECT_FALSE(isShown("Gratis"));
    EXPECT_TRUE(isShown("Load1"));
    EXPECT_TRUE(isShown("FreeObject"));

    openAndTapTheChest("OpenTen");
    EXPECT_LE(held().state.diamond, before + 20 * 11 - 270) << "ten paid for, whatever diamonds they held";
}

/// The chest shows what the preview's first row gives; a further row of the open box is not merged into it.
TEST_F(OpenBoxJourney, TheChestPreviewsTheRewardsOfItsFirstRowAlone) {
    const g_show_rewards& first = *g_show_rewards_k.find(E_g_show_rewards_type::open_pay_box, 1);
    g_show_rewards_k.put({.id = first.id, .index = 2, .reward_id = 250002});
    logInAtTheEvents();
    int prizes = 0;
    for (const Node* cell : waitFor("Items").children()) prizes += cell->activeSelf() ? 1 : 0;
    EXPECT_EQ(prizes, std::ssize(RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(first.reward_id), true, true)));
}

TEST_F(OpenBoxJourney, MyListShowsOnesOwnOpenings) {
    logInAtTheEvents();
    openAndTapTheChest("OpenOne");
    tap("MyListButton");
    waitFor("UI_OpenBoxInfoList");
    EXPECT_TRUE(showsText("×"));
}

TEST_F(OpenBoxJourney, ALuckyOpeningOfAnotherJoinsTheList) {
    logInAtTheEvents();
    const int before = luckyRows();
    held().push<cs_s_push_type::open_pay_box_msg>({"Aldric", 124, 1, static_cast<uint8_t>(E_g_reward_type::item)});
    settle();
    EXPECT_EQ(luckyRows(), before + 1);
    EXPECT_TRUE(showsText("Aldric"));
    EXPECT_TRUE(showsText("Flawless Gem ×1"));

    // Shown again, the list is the server's alone, not the old rows and the new.
    closeWindow();
    tap(forceGuide::getName_MainButton_Button(E_g_function::activity_bonus));
    waitFor("UI_Activity");
    settle();
    EXPECT_EQ(luckyRows(), before) << "the pushed opening was the client's alone";
}

// Six rows keep the list where the template puts it; from the seventh its top stands the rows' height above the view's
// foot, so that the newest opening is the last row in view.
TEST_F(OpenBoxJourney, FromTheSeventhLuckyRowTheListShowsTheNewestAtItsFoot) {
    logInAtTheEvents();
    ASSERT_EQ(luckyRows(), 0);
    Node& list = *find("Luck");
    const Vec3 placed = list.localPosition();
    const auto push = [this](int n) {
        for (int i = 0; i < n; ++i)
            held().push<cs_s_push_type::open_pay_box_msg>(
                {"Lucky" + std::to_string(luckyRows() + i + 1), 124, 1, static_cast<uint8_t>(E_g_reward_type::item)});
        settle();
    };
    push(6);
    EXPECT_EQ(list.localPosition(), placed);
    push(1);
    EXPECT_NEAR(list.localPosition().y, 30 * 7 + 0.2f, 0.01f);
    push(2);
    EXPECT_NEAR(list.localPosition().y, 30 * 9 + 0.2f, 0.01f);

    const Rect view = UiRect::of(*list.parent()).worldBounds();
    const Rect newest = UiRect::of(*list.children().back()).worldBounds();
    EXPECT_NEAR(newest.y, view.y, 0.5f) << "the newest row sits at the view's foot";
}

TEST_F(OpenBoxJourney, APlayerShortOfThePriceOrAfterTheRunIsToldAndNothingIsSent) {
    held().state.diamond = 0;
    logInAtTheEvents();
    ASSERT_EQ(box().can_open_pay_box(10), Can::NotEnoughResource);
    EXPECT_EQ(box().can_open_pay_box(1), Can::ok) << "the free opening needs no diamonds";
    tap("OpenTen");
    settle();
    EXPECT_EQ(server.requestCount(Request::buy_open_pay_box), 0);

    localserver::closeActivity(server.world(), E_g_activity_type::open_pay_box);
    settle();
    std::optional<std::string> told;
    box().Buy_Pay_Box(Told{&told}, 1);
    settle();
    EXPECT_EQ(told, "ui_failTips_openBox_NotActivityOpen") << "nor the free one once the run has closed";
    EXPECT_EQ(server.requestCount(Request::buy_open_pay_box), 0);
}

TEST_F(OpenBoxJourney, ALostAnswerLowersTheWaitingScreen) {
    logInAtTheEvents();
    tapWithTheAnswerLost("OpenOne", Request::buy_open_pay_box);
    EXPECT_FALSE(isShown("effect"));
}

struct FreeCase {
    const char* name;
    int freeOpenings;
    uint16_t counted;
    bool timerRunOut;
    bool free;
};

class OpenBoxFree : public OpenBoxJourney, public testing::WithParamInterface<FreeCase> {};

// A free opening is due while the window's count is short of the free openings, or once the free timer has run out.
TEST_P(OpenBoxFree, TheSingleOpeningIsFreeByTheCountOrTheTimer) {
    const FreeCase& c = GetParam();
    g_global_var_k.put({.id = idOf(E_g_global_var::open_pay_box_free_time_isOpen), .val_int = c.freeOpenings > 0});
    g_global_var_k.put({.id = idOf(E_g_global_var::open_pay_box_free_time), .val_int = c.freeOpenings});
    cs_open_pay_box_times& counts = held().state.open_pay_box_times;
    counts.times = c.counted;
    counts.ts_timer = {.ts = held().now() + 1, .dur = 86400};
    counts.free_timer = {.ts = held().now(), .dur = c.timerRunOut ? 0u : 3600u};
    logIn();
    EXPECT_EQ(box().open_pay_box_is_free(), c.free);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenBoxFree,
                         testing::Values(FreeCase{"countShort", 1, 0, false, true},
                                         FreeCase{"countUsed", 1, 1, false, false},
                                         FreeCase{"timerRunOut", 1, 5, true, true},
                                         FreeCase{"switchedOff", 0, 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace legions
