/*
 * Drives the client's maze entries against the local server: how many are left, when more may be
 * bought, and which reward claims are kept. Tests write the server's own state, push it and
 * settle, and only then read the client, so both sides hold the same numbers. A purchase runs
 * through request_buy_time, whose verdict comes back by callback and is compared as text.
 */
#include "alliance/activities/maze/maze_entries.h"

#include <optional>

#include "alliance/activities/maze/maze_home.h"
#include "alliance/state/alliance_home.h"
#include "alliance/told.h"
#include "localserver/features/alliance/alliance.h"
#include "player/state/daily_counters.h"
#include "player/widgets/ui_com_res.h"
#include "support/game/journey.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Push = cs_s_push_type;
using Can = MazeEntries::can_buy_times;

/// The veteran presides over an alliance of bots and has a day of maze entries behind him.
class MazeEntriesJourney : public Journey {
protected:
    // Does not log in: each test does so itself, because some must first change a table row or the
    // server's stored state.
    void SetUp() override {
        startManager();
        localserver::presideOverAlliance(server.player());
    }

    static MazeEntries& entries() { return player().feature<MazeEntries>(); }

    /// The server's record of the day, with so many entries used and bought, as the client learns it.
    void setDay(uint8_t used, uint8_t bought) {
        // A reference, so the record pushed below is also the one the server goes on with.
        cs_daily_calendar& today = server.player().state.daily_calendar;
        today.alliance_maze_times = used;
        today.alliance_maze_buy_times = bought;
        server.player().push<Push::daily_calendar_update>(today);
        settle();
    }

    // Sets both balances every time, so no case inherits one from the case before.
    void setDiamonds(uint32_t diamonds, uint32_t realDiamonds) {
        server.player().state.diamond = diamonds;
        server.player().state.diamond_real = realDiamonds;
        server.player().push<Push::update_resource>(
            {.l = {{static_cast<uint8_t>(E_g_res_type::diamond), diamonds},
                   {static_cast<uint8_t>(E_g_res_type::diamond_real), realDiamonds}}});
        settle();
    }

    // Empty means that no verdict had come once all was settled, which is different from a
    // refusal. The callback writes to a local, so settling has to come before the return.
    std::optional<Verdict> buy(uint8_t count) {
        std::optional<Verdict> answer;
        entries().request_buy_time(count, [&](const Verdict& verdict) { answer = verdict; });
        settle();
        return answer;
    }

    std::string bought(uint8_t count) {
        const std::optional<Verdict> answer = buy(count);
        return answer ? told(*answer) : "no answer";
    }

    static uint32_t price(uint8_t count) { return MazeEntries::buyResValue() * count; }
    static uint8_t vipAllows() { return g_vip_k.at(player().vip()).alliance_maze_buy_times; }
};

TEST_F(MazeEntriesJourney, EntriesLeftAreTheFreeOnesAndTheBoughtLessTheUsedOnes) {
    logIn();
    const int32_t free = TableUtil::GetGlobalVarInt(E_g_global_var::alliance_maze_times);
    // More than two free entries keep the first count below, free - 2, above zero, apart from the
    // negative case.
    ASSERT_GT(free, 2);
    EXPECT_EQ(entries().FreetTimes(), free);
    EXPECT_EQ(entries().CanTImes(), free);
    EXPECT_EQ(mazeTriesLeft(), free);

    // One bought and three used: free + 1 - 3 = free - 2.
    setDay(3, 1);
    EXPECT_EQ(entries().CanTImes(), free - 2);
    EXPECT_EQ(mazeTriesLeft(), free - 2);
    setDay(static_cast<uint8_t>(free + 2), 0);
    EXPECT_EQ(entries().CanTImes(), -2) << "more used than the day allows counts below 0, never wraps";
}

TEST_F(MazeEntriesJourney, APurchaseIsCheckedForPriceTheVipsAllowanceAndTheFreeEntries) {
    logIn();
    // Some cases buy two entries at once, which a smaller allowance would refuse for the wrong
    // reason.
    ASSERT_GT(vipAllows(), 1);
    struct Case {
        const char* what;
        uint8_t used, bought, count;
        uint32_t diamonds, realDiamonds;
        Can expected;
    };
    // Each case breaks one rule and keeps the others. For the VIP case the used count is allows +
    // 1, so that buying one on top of allows would still be covered by use and only the allowance
    // can refuse. The case with both balances at price(1) asks for two: together they would cover
    // it, but neither does alone.
    const uint8_t allows = vipAllows();
    const Case cases[] = {
        {"too few diamonds", 3, 0, 1, price(1) - 1, 0, Can::no_money},
        {"real diamonds stand in for too few diamonds", 3, 0, 1, 0, price(1), Can::ok},
        {"the two are never added", 3, 0, 2, price(1), price(1), Can::no_money},
        {"beyond the VIP level's purchases", static_cast<uint8_t>(allows + 1), allows, 1, price(1), 0, Can::no_times},
        {"nothing used yet, so nothing to make up", 0, 0, 1, price(1), 0, Can::too_more_buy_times},
        {"more than has been used", 1, 0, 2, price(2), 0, Can::too_more_buy_times},
        {"exactly what has been used", 2, 0, 2, price(2), 0, Can::ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setDay(c.used, c.bought);
        setDiamonds(c.diamonds, c.realDiamonds);
        EXPECT_EQ(entries().can_buy_times_(c.count), c.expected);
    }
}

// Three entries at the dearest price that the tables give cost more than 32 bits hold: more than anyone has, where a
// narrower product wrapped round to a price that he could pay.
TEST_F(MazeEntriesJourney, EntriesWhosePricePassesWhatIsHeldAreMoreThanAnyoneHas) {
    // Goes in before the login, so the whole session runs on this price.
    g_global_var_k.put({.id = idOf(E_g_global_var::alliance_maze_buy_times_need_res_num), .val_int = INT32_MAX});
    logIn();
    ASSERT_GE(vipAllows(), 3);
    // Three used entries make a purchase of three permissible by use, which leaves the price to
    // decide.
    setDay(3, 0);
    setDiamonds(UINT32_MAX, 0);
    // Twice 2147483647 is 4294967294, one less than the balance. Three times is 6442450941, which
    // in 32 bits would wrap to 2147483645 and look affordable.
    EXPECT_EQ(entries().can_buy_times_(2), Can::ok) << "twice the price is still held";
    EXPECT_EQ(entries().can_buy_times_(3), Can::no_money);
}

TEST_F(MazeEntriesJourney, ABoughtEntryIsPaidCountedAndTold) {
    logIn();
    const int32_t free = entries().FreetTimes();
    setDay(2, 0);
    setDiamonds(0, price(1));
    int told = 0;
    Owner listener;
    // Subscribed after the day and the balances are set, so that the count holds only what the
    // purchase raises.
    entries().eventPlayerNumberUpdate.subscribe(&listener, [&] { ++told; });
    EXPECT_EQ(bought(1), "done");
    EXPECT_EQ(told, 1);
    EXPECT_EQ(player().diamondReal(), 0u) << "paid in real diamonds for want of diamonds";
    EXPECT_EQ(player().daily().AllianceMazeBuyTime(), 1);
    // One bought against two used: free + 1 - 2.
    EXPECT_EQ(entries().CanTImes(), free - 1);
}

TEST_F(MazeEntriesJourney, TheChecksRefuseInWordsAndSendNothing) {
    logIn();
    // Enough for three, so money cannot be what refuses the first purchase.
    setDiamonds(price(3), 0);
    setDay(0, 0);
    EXPECT_EQ(bought(1), "ui_failTips_maze_buy_too_more_buy_times") << "no entry used, none to make up";
    setDay(2, 0);
    // Now use permits two entries, but the balance covers one.
    setDiamonds(price(1), 0);
    const std::optional<Verdict> short_ = buy(2);
    ASSERT_TRUE(short_ && short_->refused());
    EXPECT_EQ(short_->refusal().lackingCurrency(), MazeEntries::buyResType()) << "told with the offer to pay";
    EXPECT_EQ(bought(0), "ui_failTips_common_InvalidCnt") << "none, which costs nothing";
    // Counts over the whole test, so it covers all three refusals above: they are decided on the
    // client.
    EXPECT_EQ(server.requestCount(cs_request_type::request_buy_alliance_maze_times), 0);
    EXPECT_EQ(player().diamond(), price(1)) << "a refused purchase takes nothing";
    EXPECT_EQ(player().daily().AllianceMazeBuyTime(), 0);
}

TEST_F(MazeEntriesJourney, WithoutAnAllianceNoEntryIsSold) {
    logIn();
    setDay(2, 0);
    setDiamonds(price(1), 0);
    // He leaves on the server only after the day and the diamonds would permit a purchase, so the
    // missing alliance is the sole ground for refusal.
    localserver::partFromAlliance(server.world(), *localserver::allianceOf(server.player()), server.player().id());
    settle();
    ASSERT_EQ(allianceOf(player()), nullptr);
    EXPECT_EQ(bought(1), "ui_failTips_alliance_not_in");
    EXPECT_EQ(player().diamond(), price(1));
}

TEST_F(MazeEntriesJourney, TheSnapshotKeepsTheFirstClaimOfAGroup) {
    // Set before the login, which delivers it as the snapshot. Of two claims for group 1 the
    // earlier in the list stays, unlike a later push, which replaces the claim held.
    server.player().state.alliance_maze_reward_state = {{.group = 1, .ts = 100}, {.group = 1, .ts = 300}};
    logIn();
    const auto& claims = entries().alliancce_reward_state();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims.at(1).ts, 100u);
}

TEST_F(MazeEntriesJourney, EachGroupKeepsItsLatestRewardClaim) {
    logIn();
    // A claim is kept only by a player who has a maze, so this must hold before the pushes mean
    // anything.
    ASSERT_TRUE(mazeOf(player()));
    EXPECT_TRUE(entries().alliancce_reward_state().empty());
    server.player().push<Push::maze_update_reward_state>({.group = 1, .ts = 100});
    server.player().push<Push::maze_update_reward_state>({.group = 2, .ts = 200});
    server.player().push<Push::maze_update_reward_state>({.group = 1, .ts = 300});
    settle();
    const auto& claims = entries().alliancce_reward_state();
    ASSERT_EQ(claims.size(), 2u);
    // The push with 300 replaced the 100 of the same group and left group 2 alone.
    EXPECT_EQ(claims.at(1).ts, 300u);
    EXPECT_EQ(claims.at(2).ts, 200u);
}

/// A player who is in no maze keeps no claim of its boxes.
using MazeClaimsJourney = Journey;

TEST_F(MazeClaimsJourney, AClaimOutsideAnyMazeIsNotKept) {
    logIn();
    ASSERT_FALSE(mazeOf(player()));
    server.player().push<Push::maze_update_reward_state>({.group = 1, .ts = 100});
    settle();
    EXPECT_TRUE(player().feature<MazeEntries>().alliancce_reward_state().empty());
}

}  // namespace
}  // namespace legions
