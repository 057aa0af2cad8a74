/*
 * Drives the season pass from both ends: tests edit the server's record or push changes to it,
 * then read the client's AmassState through the season, its weeks, its aims and its levels. Client
 * data comes from the snapshot taken at login or reconnect, and later from pushes, so the order of
 * edit, login and settle matters. Claims run through the client's own check first, and request
 * counts tell a refusal made there from one made by the server. Tests that alter the season table
 * start the manager before they touch it and log in afterwards.
 */
#include "tasks/season/amass_state.h"

#include "localserver/features/tasks/season_pass.h"
#include "support/game/journey.h"
#include "support/game/locked_function.h"
#include "tables/rows.h"

namespace legions {
namespace {

using CanAim = AmassAim::E_CanGetRewards;
using CanWeek = AmassWeek::E_CanGetRewards;
using CanLevel = AmassLevel::E_CanGetLevelRewards;
using Season = AmassSeason;

constexpr uint16_t kSeason = 1;
// Seven days of 86400 seconds, the unit in which seasons and their weeks are laid out.
constexpr uint32_t kWeek = 604800;
// Week 1's story aims and their twins in week 2, and week 1's third aim.
constexpr uint32_t kStory3 = 2232011, kStory10 = 2232012, kDraw = 2232013, kTwinStory3 = 2232021;

/// The veteran on the sixth day of the season, at its level 1 without the pass.
class Amass : public Journey {
protected:
    // The whole record is replaced, so aims, weeks and levels that the account had claimed are
    // emptied along with the season's own numbers.
    Amass() { server.player().state.amass = {.info = {.season_id = kSeason, .level = 1}}; }

    // The server's copy, not what the client holds: an edit here shows in the client after a login
    // or reconnect, as the tests do it.
    cs_amass& account() { return server.player().state.amass; }
    static AmassState& state() { return player().feature<AmassState>(); }
    // Looked up by id and not by the clock, so it still answers when the season has ended and
    // CurrentSeason() is null.
    static AmassSeason& season() { return *state().season(kSeason); }
    static AmassAim& aim(uint32_t id) {
        // The table tells which week holds the aim; an id missing from any of the three lookups
        // throws instead of giving an empty aim.
        return *season().Weeks().at(static_cast<uint8_t>(g_amass_aim_k.at(id).week))->Aims().at(id);
    }
    static AmassLevel& level(uint16_t number) { return *season().Levels().at(number); }

    /// Moves the season's start, and so the start of each of its weeks; after `startManager`.
    void startSeasonAgo(uint32_t seconds) {
        g_amass_season row = g_amass_season_k.at(kSeason);
        // With kWeek - 30, for example, week 1 has run for all but 30 seconds and week 2 opens
        // half a minute from now.
        row.start_ts = server.world().now() - seconds;
        row.end_ts = row.start_ts + 4 * kWeek;
        g_amass_season_k.put(row);
    }

    /// "ok", or the code of a claim's refusal, the check's or the server's, after its pushes.
    template <class Claim>
    std::string claim(Claim&& send) {
        // Stays empty until the answer comes, so a claim that is never answered throws at value()
        // instead of passing for a refusal.
        std::optional<std::string> code;
        send([&](const Verdict& verdict, const cs_rewards&) {
            code = verdict.done() ? "ok" : verdict.refusal().code();
        });
        // The answer must come before the return, since the callback writes to a local of this
        // call.
        settle();
        return code.value();
    }
};

// A season of four weeks that said it ends in years was one row stretched over them: a season runs at every day of
// the years the tables hold, ends within its four weeks, and has all its weeks, levels and aims.
TEST_F(Amass, SeasonsFollowEachOtherFourWeeksAtATime) {
    // Taking the ends from the first and last rows relies on the table standing in order of time.
    const uint32_t first = g_amass_season_k.front().start_ts;
    const uint32_t last = g_amass_season_k.back().end_ts;
    ASSERT_GT(last - first, 10 * 52 * kWeek) << "years of seasons";
    for (uint32_t day = first; day < last; day += 86400) {
        // The end is exclusive, so the second at which one season ends belongs to the next and no
        // day is claimed by both.
        const auto running = [day](const g_amass_season& row) { return row.start_ts <= day && day < row.end_ts; };
        const g_amass_season* season = g_amass_season_k.findIf(running);
        // A day that falls between two seasons finds no row; stopping here also keeps the lines
        // below from following a null pointer.
        ASSERT_NE(season, nullptr) << day;
        ASSERT_LE(season->end_ts - day, 4 * kWeek) << day;
        ASSERT_EQ(std::ranges::count_if(g_amass_week_k, [&](const auto& row) { return row.season_id == season->id; }),
                  4);
        ASSERT_TRUE(g_amass_level_k.contains(season->id, 30));
        ASSERT_EQ(std::ranges::count_if(g_amass_aim_k, [&](const auto& row) { return row.season_id == season->id; }),
                  12);
        ASSERT_NE(g_amass_advance_k.find(season->id, 1), nullptr);
    }
}

// Two rows are added around the present second: season 7 starts on it and overlaps season 1, while
// season 8 ends on it after two full weeks. Both edges of the clock's comparisons are thus met
// exactly.
TEST_F(Amass, TheSeasonAndTheWeekFollowTheClock) {
    const uint32_t now = server.world().now();
    startManager();
    g_amass_season_k.put({.id = 7, .start_ts = now, .end_ts = now + 10});
    g_amass_season_k.put({.id = 8, .start_ts = now - 2 * kWeek, .end_ts = now});
    logIn();
    EXPECT_EQ(state().SeasonId(), kSeason) << "of two seasons that overlap, the first of the table runs";
    EXPECT_EQ(season().Week(), 1);
    // Two whole weeks have passed since its start, so the count stands at 1 + 2 = 3.
    EXPECT_EQ(state().season(8)->Week(), 3) << "a week opens at its very second";
    EXPECT_FALSE(state().season(8)->EndTimer().remain() > 0) << "a season is over at its end";
    EXPECT_EQ(state().season(8)->CanBuyAdvance(false), Season::E_CanBuyAdvance::SeasonError)
        << "the pass is sold for the running season only";
    // Marks the pass of season 8 as bought, so that the box is refused for its season and not for
    // a missing pass.
    server.player().push<cs_s_push_type::amass_info_update>({.season_id = 8, .bought_advance = true});
    settle();
    EXPECT_EQ(claim([](auto done) { state().season(8)->BuyAdvanceBox(done); }), "SeasonError")
        << "and so is its box, the pass of an ended season bought";
    EXPECT_EQ(server.requestCount(cs_request_type::amass_buy_advance_box), 0);
    EXPECT_EQ(season().Weeks().size(), 4u);
    EXPECT_EQ(season().Levels().size(), 30u);
    EXPECT_FALSE(season().Weeks().at(1)->StartTimer().remain() > 0);
    EXPECT_TRUE(season().Weeks().at(2)->StartTimer().remain() > 0);
}

TEST_F(Amass, WithoutASeasonEveryCheckFailsOnTheSeason) {
    startManager();
    // Putting a row under an id already in the table replaces it; this one ended long ago, which
    // leaves no season running.
    g_amass_season_k.put({.id = kSeason, .start_ts = 1, .end_ts = 2});
    logIn();
    EXPECT_TRUE(state().NoSeason());
    EXPECT_EQ(state().CurrentSeason(), nullptr);
    account().aims = {{.id = kStory3, .value = 3}};
    EXPECT_EQ(aim(kDraw).CanGetRewards(), CanAim::SeasonError);
    EXPECT_EQ(season().Weeks().at(1)->CanGetRewards(), CanWeek::SeasonError);
    EXPECT_EQ(level(1).CanGetLevelRewards(false), CanLevel::SeasonError);
    // An ended season gives SeasonError while another one runs, but here the search for a price
    // fails before the seasons are compared.
    EXPECT_EQ(season().CanBuyAdvance(false), Season::E_CanBuyAdvance::NotFindAdvance)
        << "the price is of the running season";
}

// An aim that repeats another week's task shows the best of its twins until its own progress comes; but the server
// counts a week's aims only from the week's start, so a week that has not begun has nothing to claim.
TEST_F(Amass, AnAimShowsTheBestOfItsTwinsButIsClaimedOnlyOnceItsWeekHasBegun) {
    startManager();
    // Week 2 is still 30 seconds away, which leaves room to check its aim while locked and then to
    // wait for it to open.
    startSeasonAgo(kWeek - 30);
    account().aims = {{.id = kStory3, .value = 7}};
    logIn();
    EXPECT_EQ(aim(kTwinStory3).Times(), 7u) << "week 1's seven wins, shown";
    EXPECT_EQ(aim(kStory3).OldValue(), 7u) << "the snapshot's progress counts as shown";
    EXPECT_EQ(aim(kTwinStory3).CanGetRewards(), CanAim::NotEnoughTimes) << "its week has not begun";
    // Three wins are enough for this aim, so the refusal that follows can come only from the week,
    // and the same value passes once the week opens.
    server.player().push<cs_s_push_type::amass_aim_update>({.id = kTwinStory3, .value = 3});
    step(4);
    EXPECT_EQ(aim(kTwinStory3).Times(), 3u) << "its own value wins, even when smaller";
    EXPECT_EQ(aim(kTwinStory3).OldValue(), 0u) << "a push leaves the shown value for the notice";
    EXPECT_EQ(aim(kTwinStory3).CanGetRewards(), CanAim::NotEnoughTimes) << "its week has not begun";
    wait(31);
    ASSERT_EQ(season().Week(), 2);
    EXPECT_EQ(aim(kTwinStory3).CanGetRewards(), CanAim::OK);
    // Brings the shown value up to the current one, here from 0 to 3, after which the notice has
    // no difference left to show.
    aim(kTwinStory3).ResetOldValue();
    EXPECT_EQ(aim(kTwinStory3).OldValue(), 3u);
}

// Once its week has begun an aim is what the server counts of it alone: week 1's wins, shown as a foretaste while it
// was locked, neither show nor claim, where the server would refuse the claim.
TEST_F(Amass, OnceItsWeekHasBegunAnAimIsItsOwnCountAlone) {
    startManager();
    startSeasonAgo(kWeek - 30);
    account().aims = {{.id = kStory3, .value = 7}};
    logIn();
    ASSERT_EQ(aim(kTwinStory3).Times(), 7u);
    wait(31);
    ASSERT_EQ(season().Week(), 2);
    EXPECT_EQ(aim(kTwinStory3).Times(), 0u);
    EXPECT_EQ(aim(kTwinStory3).CanGetRewards(), CanAim::NotEnoughTimes);
}

// One snapshot gives each check its own reason to fail. At level 30 no level is out of reach, so
// the level claims fail on the reward, the pass or an earlier claim.
TEST_F(Amass, TheChecksOfAimsWeeksAndLevelsInTheirOrder) {
    account().info.level = 30;
    account().aims = {{.id = kStory3, .value = 3}, {.id = kStory10, .value = 10}, {.id = kDraw, .value = 1}};
    account().levels = {{.season_id = kSeason, .level = 2, .is_advance = false}};
    logIn();
    EXPECT_EQ(aim(kStory3).CanGetRewards(), CanAim::OK);
    // Its ten wins are all there, so the pass is the one thing it lacks.
    EXPECT_EQ(aim(kStory10).CanGetRewards(), CanAim::NeedAdvance);
    EXPECT_EQ(aim(kDraw).CanGetRewards(), CanAim::NotEnoughTimes);
    EXPECT_EQ(season().Weeks().at(1)->CanGetRewards(), CanWeek::NotEnoughAim);
    // The missing reward is told before the missing pass: level 30 has nothing to give on the
    // pass's side, while level 1 has and asks for the pass.
    EXPECT_EQ(level(30).CanGetLevelRewards(true), CanLevel::NoReward);
    EXPECT_EQ(level(1).CanGetLevelRewards(true), CanLevel::NeedBuyAdvance);
    EXPECT_EQ(level(2).CanGetLevelRewards(false), CanLevel::Got);
    EXPECT_EQ(level(30).CanGetLevelRewards(false), CanLevel::OK) << "the level reached is reached";
    EXPECT_EQ(season().CanBuyAdvanceBox(), Season::E_CanBuyAdvanceBox::AdvanceBefore);
    EXPECT_EQ(season().CanBuyAdvance(true), Season::E_CanBuyAdvance::OK);
    EXPECT_EQ(season().AdvanceData()->currency, 1999u);

    // Drops the client's season from level 30 to 2, so that level 30 becomes one not yet reached.
    server.player().push<cs_s_push_type::amass_info_update>({.season_id = kSeason, .level = 2});
    settle();
    EXPECT_EQ(claim([](auto done) { level(30).GetLevelRewards(false, done); }), "NotEnoughLevel")
        << "a level above the season's";
    EXPECT_EQ(server.requestCount(cs_request_type::amass_get_level_rewards), 0);
}

// Each refused by its own check, in the pass's words, before anything is sent.
TEST_F(Amass, WhileThePassIsLockedOrBoughtNothingIsClaimedOrBought) {
    startManager();
    // Eight days in, week 2 has been open for a day and its aim could be claimed, were the
    // function not locked.
    startSeasonAgo(kWeek + 86400);
    lockFunction(E_g_function::amass);
    account().info.level = 30;
    // All three aims of week 1 are claimed and the level is 30, so the week and the level have no
    // other ground for refusal than the lock.
    account().aims = {{.id = kStory3, .value = 3, .got_rewards = true},
                      {.id = kStory10, .value = 10, .got_rewards = true},
                      {.id = kDraw, .value = 1, .got_rewards = true},
                      {.id = kTwinStory3, .value = 3}};
    logIn();
    // The purchase answers with a verdict alone, without rewards, so it cannot go through claim()
    // and gets its own reader of the code below.
    const auto buying = [](Answer done) { season().BuyAdvance(std::move(done), true); };
    const auto boxed = [this] { return claim([](auto done) { season().BuyAdvanceBox(done); }); };
    const auto bought = [this, &buying] {
        std::optional<std::string> code;
        buying([&](const Verdict& verdict) { code = verdict.done() ? "ok" : verdict.refusal().code(); });
        settle();
        return code.value();
    };
    EXPECT_EQ(claim([](auto done) { aim(kTwinStory3).GetRewards(done); }), "FuncNotOpen") << "an aim";
    EXPECT_EQ(claim([](auto done) { season().Weeks().at(1)->GetRewards(done); }), "FuncNotOpen") << "a week";
    EXPECT_EQ(claim([](auto done) { level(30).GetLevelRewards(false, done); }), "FuncNotOpen") << "a level";
    EXPECT_EQ(bought(), "FuncNotOpen") << "the pass";

    // From here the order of the checks shows: a pass already bought is told as such even though
    // the function is still locked.
    account().info.bought_advance = true;
    reconnect();
    EXPECT_EQ(bought(), "Bought") << "the pass once more";
    // Exactly the box's price is given, so the resource check passes and the lock is what refuses.
    player().updateResources(
        {.l = {{idOf(season().BuyAdvanceBoxNeedResType()), season().BuyAdvanceBoxNeedResValue()}}});
    EXPECT_EQ(boxed(), "FuncNotOpen") << "the pass's box";
    // With nothing to pay, the price is told ahead of the lock.
    player().updateResources({.l = {{idOf(season().BuyAdvanceBoxNeedResType()), 0}}});
    EXPECT_EQ(boxed(), "NotEnoughRes") << "the box without its price";
    account().info.bought_advance_box = true;
    reconnect();
    EXPECT_EQ(boxed(), "Bought") << "the box once more";
    for (const cs_request_type sent : {cs_request_type::amass_get_aim_rewards, cs_request_type::amass_get_week_rewards,
                                       cs_request_type::amass_get_level_rewards, cs_request_type::amass_buy_advance,
                                       cs_request_type::amass_buy_advance_box})
        EXPECT_EQ(server.requestCount(sent), 0) << enumName(sent);
}

TEST_F(Amass, TheExchangeNeedsTheLevelAndAWholeItemOfExperience) {
    struct Case {
        uint16_t level;
        uint32_t exp;
        Season::E_CanExchangeItem can;
        uint16_t count;
    };
    // An item costs 1000 experience and the remainder is dropped: 5000 gives 5, 2999 gives 2 and
    // 999 gives 0. The count ignores the level, so at level 29 it is 5 although the exchange is
    // refused.
    for (const Case& c :
         {Case{29, 5000, Season::E_CanExchangeItem::NotHaveLevel, 5},
          Case{30, 999, Season::E_CanExchangeItem::NotHaveExp, 0}, Case{30, 2999, Season::E_CanExchangeItem::ok, 2}}) {
        account().info.level = c.level;
        account().info.exp = c.exp;
        account().levels.clear();
        // Level 30 is included, since a single normal reward left unclaimed could make the one-key
        // claim possible without the exchange.
        for (uint16_t got = 1; got <= 30; ++got) account().levels.push_back({kSeason, got, false});
        logIn();
        EXPECT_EQ(season().canExchangeItem(), c.can) << c.level << " " << c.exp;
        EXPECT_EQ(season().CanExchangeItemCount(), c.count);
        // Compares two yes-or-no answers: both must be possible or both refused, whatever the
        // reason of each.
        EXPECT_EQ(season().canOneKeyRewards() == Season::E_CanOneKeyRewards::ok, c.can == Season::E_CanExchangeItem::ok)
            << "with every normal reward claimed, only the exchange is left";
    }
}

TEST_F(Amass, ThePushesKeepTheSeasonAndRaiseItsEvents) {
    logIn();
    std::vector<std::string> heard;
    // Declared after the list, so it is destroyed before the list that its handlers write to.
    Owner listening;
    season().EventUpdate.subscribe(&listening, [&] { heard.push_back("update"); });
    season().EventCanGetAllStateChangeed.subscribe(&listening, [&] { heard.push_back("all"); });
    // Season 0 is not one the client holds: its level 9 must not reach season 1, which ends at
    // level 4.
    server.player().push<cs_s_push_type::amass_info_update>({.season_id = 0, .level = 9});
    server.player().push<cs_s_push_type::amass_info_update>({.season_id = kSeason, .bought_advance = true, .level = 4});
    server.player().push<cs_s_push_type::amass_week_add>({.season_id = kSeason, .week = 1});
    server.player().push<cs_s_push_type::amass_week_add>({.season_id = kSeason, .week = 9});
    server.player().push<cs_s_push_type::amass_level_add>({.season_id = kSeason, .level = 3, .is_advance = true});
    step(4);
    // The pass update accounts for "update" and the first "all", week 1 and level 3 for one "all"
    // each; season 0 and week 9 add nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"update", "all", "all", "all"}));
    EXPECT_EQ(season().Level(), 4);
    EXPECT_TRUE(season().BoughtAdvance());
    EXPECT_EQ(season().Weeks().at(1)->CanGetRewards(), CanWeek::Got);
    // The two sides of a level are claimed apart, so the pass's reward taken leaves the normal one
    // open.
    EXPECT_TRUE(level(3).GotRewardsAdvance());
    EXPECT_FALSE(level(3).GotRewardsNormal());
}

TEST_F(Amass, StoryWinsCountTheOpenWeeksAimsAndTheServerPaysEachClaimOnce) {
    logIn();
    localserver::countAmassAims(server.player(), E_g_amass_aim_type::story_battle, 3);
    settle();
    EXPECT_EQ(aim(kStory3).RealTimes(), 3u);
    // RealTimes() is the aim's own count; Times() would borrow the twin's 3 while the week is
    // locked.
    EXPECT_EQ(aim(kTwinStory3).RealTimes(), 0u) << "week 2 has not opened";
    EXPECT_EQ(claim([](auto done) { aim(kStory3).GetRewards(done); }), "ok");
    EXPECT_EQ(aim(kStory3).CanGetRewards(), CanAim::Got);
    EXPECT_EQ(season().Level(), 2) << "150 experience fills the first level of 100";
    EXPECT_EQ(season().Exp(), 50u);
    // Taken after the claim that succeeded, so that the second attempt is measured by itself.
    const int sent = server.requestCount(cs_request_type::amass_get_aim_rewards);
    EXPECT_EQ(claim([](auto done) { aim(kStory3).GetRewards(done); }), "Got");
    EXPECT_EQ(server.requestCount(cs_request_type::amass_get_aim_rewards), sent) << "the check refuses it";
    EXPECT_EQ(claim([](auto done) { level(1).GetLevelRewards(false, done); }), "ok");
    EXPECT_EQ(level(1).CanGetLevelRewards(false), CanLevel::Got);
    // The normal reward of this level is already claimed, yet its other side still answers for the
    // pass alone.
    EXPECT_EQ(claim([](auto done) { level(1).GetLevelRewards(true, done); }), "NeedBuyAdvance");
    EXPECT_EQ(claim([](auto done) { season().Weeks().at(1)->GetRewards(done); }), "NotEnoughAim");
}

}  // namespace
}  // namespace legions
