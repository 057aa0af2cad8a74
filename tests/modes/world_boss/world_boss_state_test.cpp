/*
 * Drives WorldBossState without its windows, against the local server of the journey. Some tests
 * hand it states directly through update and StateUpdate; the others move the server's phase or
 * clock, log in and then fetch, and read the bosses, scores and ranks that the answer brought. The
 * helpers turn its callbacks into plain results by settling before they return. Refusals are told
 * apart by where they arise: a check on the player's side carries a code and sends nothing, while
 * a refusal by the server carries a cs_error. Several tests therefore count the requests that the
 * server has received as well as reading the answer.
 */
#include "modes/world_boss/world_boss_state.h"

#include <limits>
#include <optional>

#include "battle/formation/arrays/battle_arrays.h"
#include "localserver/world/goods.h"
#include "localserver/world/world.h"
#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"
#include "protocol/messages/battle_result.h"
#include "protocol/messages/snapshot.h"
#include "support/game/journey.h"
#include "support/game/locked_function.h"
#include "support/game/world_boss_days.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Check = WorldBossState::E_CanBattle;

// The maximum score stays at 1000 in each case, since the tests vary only what is left of it. A
// surplus of 0 stands for a fallen boss.
cs_worldBoss boss(uint8_t id, uint32_t surplus, bool locked = false, bool sweep = false) {
    return {.id = id, .max_score = 1000, .surplus_score = surplus, .is_lock = locked, .is_sweep = sweep};
}

/// The veteran, whose world boss is open, with the fight open on the server unless a test says otherwise.
class WorldBossStateTest : public Journey {
protected:
    void SetUp() override { holdTheWorldBossOn(*this); }

    static WorldBossState& bosses() { return player().feature<WorldBossState>(); }

    // The phase is moved before the login and the list fetched after it, so that a test can read
    // bosses().front() straight away.
    void logInFighting() {
        server.moveTo("world boss", "open 1");
        logIn();
        fetch();
    }

    // Gives true only if the server has answered and not refused. The callback writes to a local
    // variable, so settle has to deliver the answer before the return.
    bool fetch() {
        bool ok = false;
        bosses().getWorldBossState([&](const Verdict& verdict) { ok = verdict.done(); });
        settle();
        return ok;
    }

    /// The check that a sweep reported, or none when it was sent; the answer goes to `answer`.
    std::optional<Check> sweep(uint8_t id, cs_error* answer = nullptr,
                               std::optional<cs_worldBoss_battle_result>* result = nullptr) {
        // A refusal without a cs_error comes from the checks made before sending, and its code is
        // the name of a Check. In that case `answer` and `result` keep what the caller put in
        // them, so callers preset `answer` to a value that the expected outcome must overwrite.
        std::optional<Check> refused;
        bosses().start(id, [&](const Verdict& verdict, const cs_worldBoss_battle_result& got) {
            if (verdict.refused() && !verdict.refusal().error()) {
                refused = parseEnum<Check>(verdict.refusal().code());
                return;
            }
            if (answer) *answer = verdict.refused() ? *verdict.refusal().error() : cs_error::ok;
            if (result && verdict.done()) *result = got;
        });
        settle();
        return refused;
    }

    /// The server's cooldown too, which alone it pays away.
    void coolDown(uint32_t seconds) {
        // One timer goes to both sides. With the player's side alone resting, the server would
        // have no cooldown to pay off; with the server's side alone, isCoolDown would not see it
        // before the next update.
        const cs_timer timer{.ts = player().curServerTS(), .dur = seconds};
        server.player().state.worldBoss_times.timer = timer;
        bosses().UpdateWorldBossTimes({.times = 1, .timer = timer});
    }
};

// The list is judged from its end, and 0 means that no boss qualifies. With 300 and 500 left the
// answer is 2; once the second is locked it falls back to 1. With the first at 0 and the second
// locked, neither will do and the answer is 0.
TEST_F(WorldBossStateTest, TheCurrentBossIsTheLastAliveAndUnlockedOne) {
    logIn();
    struct Case {
        std::vector<cs_worldBoss> bosses;
        uint8_t current;
    };
    const Case cases[] = {
        {{}, 0},
        {{boss(1, 0), boss(2, 500, true)}, 0},
        {{boss(1, 0, true), boss(2, 0)}, 0},
        {{boss(1, 300), boss(2, 500)}, 2},
        {{boss(1, 300), boss(2, 500, true)}, 1},
    };
    for (const Case& entry : cases) {
        bosses().update({.state = cs_worldBoss_status::start, .bosses = entry.bosses});
        EXPECT_EQ(bosses().curBossId(), entry.current) << entry.bosses.size() << " bosses";
    }
}

// The audit status counts as closed just as the end does, so state() cannot be read as "not
// ended".
TEST_F(WorldBossStateTest, OnlyTheStartStatusOpensTheFight) {
    logIn();
    for (const auto& [status, open] : {std::pair{cs_worldBoss_status::start, true},
                                       {cs_worldBoss_status::end, false},
                                       {cs_worldBoss_status::audit, false}}) {
        bosses().update({.state = status});
        EXPECT_EQ(bosses().state(), open);
    }
}

// The first update stores a timer of 500 seconds with the activity closed. The second opens the
// activity and brings a timer of 9, which must not replace the stored one: the duration read at
// the end is still 500. The same short update also opens the fight through isOpen.
TEST_F(WorldBossStateTest, AShortStateWithTheActivityOpenKeepsTheEarlierOpeningTimer) {
    logIn();
    const uint32_t now = player().curServerTS();
    bosses().StateUpdate({.activity_is_open = false, .activity_open_timer = {.ts = now, .dur = 500}});
    EXPECT_FALSE(bosses().ActivityIsOpen());
    bosses().StateUpdate({.activity_is_open = true, .activity_open_timer = {.ts = now, .dur = 9}, .isOpen = true});
    EXPECT_TRUE(bosses().ActivityIsOpen());
    EXPECT_TRUE(bosses().state());
    EXPECT_EQ(bosses().ActivityOpenTimer()->duration(), 500u);
}

TEST_F(WorldBossStateTest, TheChecksOfASweepComeBeforeAnyRequest) {
    logInFighting();
    ASSERT_FALSE(bosses().bosses().empty());
    const uint8_t sweepable = bosses().bosses().front().id();
    // No boss in the list has the id 99, so it is refused as not sweepable while no cooldown is
    // running yet.
    EXPECT_EQ(sweep(99), Check::NotSweep);
    coolDown(60);
    EXPECT_EQ(sweep(sweepable), Check::IsCoolDown);
    EXPECT_TRUE(server.requests<cs_request_type::worldBoss_battle_sweep>().empty());

    std::optional<Verdict> refused;
    // This overload of start takes a line-up and begins a battle, where the one with the id alone
    // sweeps. The cooldown of 60 seconds still runs here, so an empty line-up can only be reported
    // if it is checked first.
    bosses().start(cs_ba{}, sweepable, [&](const Verdict& verdict, const cs_battle_field_info&) { refused = verdict; });
    ASSERT_TRUE(refused.has_value() && refused->refused());
    EXPECT_EQ(refused->refusal().code(), "BattleArrayError") << "the line-up is looked at before the cooldown";
    EXPECT_TRUE(server.requests<cs_request_type::worldBoss_battle_start>().empty());
}

TEST_F(WorldBossStateTest, ASweepScoresAndStartsTheCooldownAndAReport) {
    logInFighting();
    // A copy, so that the score left before the sweep can still be compared after fetch has
    // renewed the list.
    const WorldBoss first = bosses().bosses().front();
    // Starts as an error, so that ok can only have come from the server's answer.
    cs_error answer = cs_error::COMMON_TIPS_invalid_request;
    std::optional<cs_worldBoss_battle_result> result;
    EXPECT_EQ(sweep(first.id(), &answer, &result), std::nullopt);
    EXPECT_EQ(answer, cs_error::ok);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(RwdUtil::IsEmpty(result->battle_rwd));
    EXPECT_TRUE(bosses().isCoolDown());
    EXPECT_EQ(bosses().worldBossTimes(), 1);
    ASSERT_EQ(bosses().Reports().size(), 1u);
    EXPECT_EQ(bosses().Reports().back().S().boss_id, first.id());
    ASSERT_TRUE(fetch());
    EXPECT_LT(bosses().bosses().front().surplus_score(), first.surplus_score());
    EXPECT_GT(bosses().mineScore().score(), 0u);
    EXPECT_NE(bosses().mineScore().rank(), 0u);
}

// The checks before sending let a boss with nothing left pass: sweep returns none, and it is the
// server that refuses with worldBoss_is_killed.
TEST_F(WorldBossStateTest, ABossKilledMeanwhileRefusesTheSweep) {
    server.moveTo("world boss", "open 1");
    server.world().advance(2000);  // the bots wear the first boss down
    logIn();
    ASSERT_TRUE(fetch());
    ASSERT_EQ(bosses().bosses().front().surplus_score(), 0u) << "the bots have not killed the first boss";
    cs_error answer = cs_error::ok;
    EXPECT_EQ(sweep(bosses().bosses().front().id(), &answer), std::nullopt);
    EXPECT_EQ(answer, cs_error::worldBoss_is_killed);
}

TEST_F(WorldBossStateTest, TheResetIsPaidInDiamondsOrInRealDiamondsAfterAQuestion) {
    server.player().state.diamond = 0;
    logIn();
    const g_world_boss_times& price = bosses().resetPrice();
    ASSERT_EQ(E_g_res_type(price.need_res_type), E_g_res_type::diamond);
    // The argument says whether real diamonds may help to pay. With no diamonds at all, false must
    // give no, and true depends on the real diamonds alone.
    EXPECT_FALSE(bosses().CanRemove(false));
    EXPECT_EQ(bosses().CanRemove(true), player().getResourceValue(E_g_res_type::diamond_real) >= price.need_res_num);

    // Exactly the price is granted, so the balance of 0 after the reset shows that the whole price
    // was taken in diamonds.
    localserver::grant(server.player(), {localserver::Goods::resource(E_g_res_type::diamond, price.need_res_num)});
    settle();
    EXPECT_TRUE(bosses().CanRemove(false));
    coolDown(600);
    bool reset = false;
    bosses().RemoveCollDown([&](const Verdict& verdict) { reset = verdict.done(); });
    settle();
    EXPECT_TRUE(reset);
    EXPECT_FALSE(bosses().isCoolDown());
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond), 0u);

    // A reset that nothing can pay for answers no at once, so that the waiting mark shown for it comes down.
    coolDown(600);
    // The row is copied, made dearer than any purse and put back under its own id, where
    // resetPrice finds it.
    g_world_boss_times dear = bosses().resetPrice();
    dear.need_res_num = std::numeric_limits<uint32_t>::max();
    g_world_boss_times_k.put(dear);
    // The reset paid above has already sent a request, so the count is compared with this one and
    // not with zero.
    const size_t sent = server.requests<cs_request_type::worldBoss_remove_times_dur>().size();
    std::optional<bool> answer;
    bosses().RemoveCollDown([&](const Verdict& verdict) { answer = verdict.done(); });
    settle();
    EXPECT_EQ(answer, false);
    EXPECT_EQ(server.requests<cs_request_type::worldBoss_remove_times_dur>().size(), sent);
    EXPECT_TRUE(bosses().isCoolDown());
}

TEST_F(WorldBossStateTest, TheRankListIsThatOfTheServerAndTheLeadersAreItsHead) {
    server.moveTo("world boss", "open 1");
    server.world().advance(600);
    logIn();
    ASSERT_TRUE(fetch());
    std::optional<cs_worldBoss_rank_list> ranks;
    bosses().RankList([&](const Verdict& verdict, const cs_worldBoss_rank_list& list) {
        if (verdict.done()) ranks = list;
    });
    settle();
    ASSERT_TRUE(ranks.has_value());
    ASSERT_GE(ranks->list.size(), 3u);
    // Places count from 1 while the list counts from 0, so the entry at index 1 must have rank 2.
    // Equal scores may stand next to each other.
    for (size_t place = 1; place < ranks->list.size(); ++place) {
        EXPECT_GE(ranks->list[place - 1].score, ranks->list[place].score);
        EXPECT_EQ(ranks->list[place].rank, place + 1);
    }
    ASSERT_EQ(bosses().topThreeList().size(), 3u);
    EXPECT_EQ(bosses().topThreeList().front().playerId.id(), ranks->list.front().player_id.id);
}

// The login comes first and nothing is fetched until the close, so both changes of state() have to
// come from what the server sends by itself. The opening and the close each raise the event, hence
// at least two updates.
TEST_F(WorldBossStateTest, TheServerTellsThePhasesAndDrawsTheLuckyAtTheClose) {
    logIn();
    EXPECT_FALSE(bosses().state());
    int updates = 0;
    Owner listening;
    bosses().eventStateUpdate.subscribe(&listening, [&] { ++updates; });
    server.moveTo("world boss", "open 1");
    settle();
    EXPECT_TRUE(bosses().state());
    server.world().advance(600);
    server.moveTo("world boss", "close 1");
    settle();
    EXPECT_FALSE(bosses().state());
    EXPECT_GE(updates, 2);
    ASSERT_TRUE(fetch());
    EXPECT_FALSE(bosses().luckyList().empty());
    EXPECT_GT(bosses().dur(), 0u);
}

// The function is locked for the player although the server's fight is open, so the refusal comes
// from the lock and no sweep is sent.
TEST_F(WorldBossStateTest, ALockedWorldBossIsNotSwept) {
    lockFunction(E_g_function::worldBoss);
    server.moveTo("world boss", "open 1");
    logIn();
    std::optional<std::string> code;
    bosses().start(1, [&](const Verdict& verdict, const cs_worldBoss_battle_result&) {
        code = verdict.done() ? "" : verdict.refusal().code();
    });
    settle();
    EXPECT_EQ(code, "NotOpen");
    EXPECT_EQ(server.requestCount(cs_request_type::worldBoss_battle_sweep), 0);
}

}  // namespace
}  // namespace legions
