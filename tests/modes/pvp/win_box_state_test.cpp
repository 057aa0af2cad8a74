#include "modes/pvp/rts_pvp_win_box_state.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Get = WinBoxState::can_get_win_box;
constexpr uint32_t kHour = 3600;
constexpr uint32_t kDay = 24 * kHour;

/// The veteran in a season of its own, whose length of the win period a test may choose.
class WinBoxStateTest : public Journey {
protected:
    void SetUp() override { startManager(); }

    static RtsPvpWinBoxState& boxes() { return player().feature<RtsPvpWinBoxState>(); }
    static WinBoxState& box(uint16_t id) { return boxes().ALLBOX().at(id); }
    uint32_t now() { return server.world().now(); }

    /// Season 1 from `start` seconds around now on, for a hundred days; the later seasons stay where they are.
    void seasonFrom(int64_t start) {
        g_pvp_season row = g_pvp_season_k.at(1);
        row.start_ts = static_cast<uint32_t>(int64_t{now()} + start);
        row.end_ts = row.start_ts + 100 * kDay;
        g_pvp_season_k.put(row);
    }

    void periodHours(int hours) {
        g_global_var_k.put({.id = idOf(E_g_global_var::rtspvp_win_interval_time), .val_int = hours});
    }

    void wins(uint32_t times, uint32_t periodStart) {
        server.player().state.win_times = {.times = times, .reset_timer = {.ts = periodStart, .dur = 7 * kDay}};
    }
};

TEST_F(WinBoxStateTest, ABoxOpensAtItsWinsAndReadsClaimedOnlyWithinTheSeason) {
    seasonFrom(-2 * kDay);
    wins(10, now() - kHour);
    // Box 1 claimed in this period; box 2 claimed before the season began.
    server.player().state.win_box = {{.box_id = 1, .reset_timer = {.ts = now() - kHour, .dur = 7 * kDay}},
                                     {.box_id = 2, .reset_timer = {.ts = now() - 3 * kDay, .dur = 7 * kDay}}};
    logIn();
    EXPECT_EQ(boxes().Win_time(), 10u);
    EXPECT_EQ(box(1).can_get(), Get::already_get);
    EXPECT_EQ(box(2).can_get(), Get::ok) << "ten wins are exactly what it needs, and its claim is of before";
    EXPECT_EQ(box(3).can_get(), Get::not_meed_win);
}

TEST_F(WinBoxStateTest, OutsideSeasonsNoBoxOpensAndNoWinCounts) {
    seasonFrom(10 * kDay);
    wins(30, now() - kHour);
    logIn();
    EXPECT_EQ(boxes().Win_time(), 0u);
    for (const uint16_t id : {1, 2, 3}) EXPECT_EQ(box(id).can_get(), Get::not_season) << id;
    std::optional<Verdict> heard;
    box(1).claim([&](const Verdict& verdict, const cs_rewards&) { heard = verdict; });
    ASSERT_TRUE(heard && heard->refused());
    EXPECT_EQ(refusalText(heard->refusal()), "The season has not begun.");
    EXPECT_EQ(server.requestCount(cs_request_type::rtspvp_get_win_box), 0);
}

TEST_F(WinBoxStateTest, TheCountDownRunsToTheEndOfThePeriodOrToTheNearestSeason) {
    struct Case {
        int64_t seasonStart;
        int period;
        uint32_t lasts;
    };
    const Case cases[] = {
        {-30 * int64_t{kHour}, 24, 18 * kHour},
        {-48 * int64_t{kHour}, 24, 24 * kHour},
        {10 * int64_t{kDay}, 24, 10 * kDay},
    };
    for (const Case& entry : cases) {
        seasonFrom(entry.seasonStart);
        periodHours(entry.period);
        server.player().state.win_times = {};
        logIn();
        EXPECT_NEAR(boxes().Showtime().remain(), entry.lasts, 1) << entry.seasonStart;
    }
}

// Outside seasons the count-down runs to the season that begins soonest, whichever row holds it: here the third of
// four, between a first that begins later, a second long past and a fourth that begins last.
TEST_F(WinBoxStateTest, OutsideSeasonsTheCountDownRunsToTheNearestSeasonAheadOfSeveral) {
    const int64_t startsInDays[] = {10, -30, 3, 20};
    for (uint8_t id = 1; id <= 4; ++id) {
        g_pvp_season row = g_pvp_season_k.at(id);
        row.start_ts = static_cast<uint32_t>(int64_t{now()} + startsInDays[id - 1] * kDay);
        row.end_ts = row.start_ts + 5 * kDay;
        g_pvp_season_k.put(row);
    }
    logIn();
    EXPECT_NEAR(boxes().Showtime().remain(), 3 * kDay, 1);
}

TEST_F(WinBoxStateTest, WithoutAPeriodThereIsNoCountDown) {
    seasonFrom(-30 * int64_t{kHour});
    periodHours(0);
    logIn();
    EXPECT_TRUE(boxes().Showtime().isTimeout());
}

TEST_F(WinBoxStateTest, AReadyBoxIsClaimedOnceAndItsPushMarksIt) {
    wins(5, now() - kHour);
    logIn();
    ASSERT_EQ(box(1).can_get(), Get::ok);
    const uint32_t money = player().getResourceValue(E_g_res_type::money);
    std::optional<Verdict> answer;
    box(1).claim([&](const Verdict& verdict, const cs_rewards&) { answer = verdict; });
    settle();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->done());
    EXPECT_EQ(box(1).can_get(), Get::already_get);
    EXPECT_EQ(player().getResourceValue(E_g_res_type::money), money + 30000);
}

}  // namespace
}  // namespace legions
