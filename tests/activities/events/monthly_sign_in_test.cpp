// The monthly sign-in against the local server: a day's claim pays the next day signed and counts it, a second claim
// the same day is refused before it is sent, and the month's length decides when its count starts over.
#include "activities/events/login_bonus/login_bonus_state.h"
#include "localserver/world/player.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

class MonthlySignIn : public Journey {
protected:
    void SetUp() override { startManager(); }
    LoginBonusState& signIn() { return player().feature<LoginBonusState>(); }

    std::optional<bool> claim() {
        std::optional<bool> signed_;
        signIn().getLoginBonus([&](const Verdict& verdict, const cs_rewards&) { signed_ = verdict.done(); });
        waitUntil([&] { return signed_.has_value(); }, "the claim's answer");
        settle();
        return signed_;
    }
};

TEST_F(MonthlySignIn, AClaimCountsTheDayAndTheNextIsRefusedBeforeItIsSent) {
    logIn();
    const uint8_t month = static_cast<uint8_t>(player().curDateTime().month);
    uint8_t heard = 0;
    Owner listening;
    signIn().eventLoginBonusUpdate.subscribe(&listening, [&](uint8_t count, uint8_t) { heard = count; });
    EXPECT_EQ(claim(), true);
    EXPECT_EQ(signIn().login_bonus_count(), 1);
    EXPECT_EQ(signIn().login_bonus_month(), month);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(signIn().login_bonus_rwd());
    EXPECT_FALSE(signIn().monthEndTimer().isTimeout());

    EXPECT_EQ(claim(), false);
    EXPECT_EQ(server.requestCount(cs_request_type::login_bonus_req), 1);
}

struct MonthCase {
    int year;
    int month;
    uint32_t days;
};

class MonthLengths : public testing::TestWithParam<MonthCase> {};

TEST_P(MonthLengths, TheMonthEndsAfterItsDays) {
    const DateTime date{.year = GetParam().year, .month = GetParam().month, .day = 10};
    EXPECT_EQ(LoginBonusState::getCurMonthEndDurTs(date), GetParam().days * 86400);
}

INSTANTIATE_TEST_SUITE_P(Cases, MonthLengths,
                         testing::Values(MonthCase{2026, 1, 31}, MonthCase{2026, 4, 30}, MonthCase{2100, 2, 28},
                                         MonthCase{2000, 2, 29}, MonthCase{2024, 2, 29}, MonthCase{2026, 2, 28}));

}  // namespace
}  // namespace legions
