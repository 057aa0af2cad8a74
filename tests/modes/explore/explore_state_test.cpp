/*
 * Tests the client's ExploreState and its queues without opening windows. Queues and records are
 * handed to it directly, or a start and a claim go through the local server and settle() brings
 * the answers back. The fixture turns each verdict into a short text, so that refusals by the
 * check and by the server compare alike. Every test logs in first, since the state belongs to the
 * logged-in player.
 */
#include "modes/explore/explore_state.h"

#include "core/text/string_util.h"
#include "localserver/world/world.h"
#include "modes/explore/explore_messages.h"
#include "protocol/messages/snapshot.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Start = ExploreState::can_start;
using Result = E_g_explore_result_type;

// Builds a record of queue 1 that has not been remedied, as is_get keeps its default. Event 0
// stands for a rest, and heroes are those credited in the record, none unless given.
cs_queue_record record(uint64_t guid, uint32_t event, Result result, uint32_t ts = 100,
                       std::vector<uint16_t> heroes = {}) {
    return {.guid = guid,
            .queue_type = 1,
            .creat_ts = ts,
            .result = static_cast<uint8_t>(result),
            .event_guid = event,
            .use_heroL = std::move(heroes)};
}

class ExploreStateTest : public Journey {
protected:
    static ExploreState& explore() { return ExploreState::current(); }

    /// The veteran's saved line-up of the first queue, as a start request.
    static cs_request_explore order(uint8_t queueType = 1, uint8_t setOut = 1) {
        // Needs a login and a party at home: once the party is out the saved line-up reads as
        // empty, and at(0) below would throw. A test that needs the order again afterwards keeps
        // its own copy.
        const std::vector<uint64_t> heroes = explore().all_save_ba().at(1).GetHeroGuids();
        EXPECT_EQ(heroes.size(), 5u);
        return {.queue_type = queueType,
                .type = setOut,
                .hero01_guid = heroes.at(0),
                .hero02_guid = heroes.at(1),
                .hero03_guid = heroes.at(2),
                .hero04_guid = heroes.at(3),
                .hero05_guid = heroes.at(4),
                .map = 1};
    }

    /// "ok", or the code of the refusal, the check's or the server's.
    static std::string codeOf(const Verdict& verdict) { return verdict.done() ? "ok" : verdict.refusal().code(); }

    std::string start(const cs_request_explore& request) {
        // "none" remains if no verdict arrives at all, which a refusal's code could not show.
        // settle() has to come before the return, because the callback writes into this local.
        std::string answer = "none";
        explore().request_start(request, [&](const Verdict& verdict) { answer = codeOf(verdict); });
        settle();
        return answer;
    }
};

TEST_F(ExploreStateTest, TheStartChecksComeInTheirOrder) {
    logIn();
    const cs_request_explore first = order();
    EXPECT_EQ(explore().is_can_start(first), Start::ok);
    // A free queue but no heroes, so the party itself is what is refused.
    cs_request_explore none{.queue_type = 2, .type = 1};
    EXPECT_EQ(explore().is_can_start(none), Start::ba_error);
    ASSERT_EQ(start(first), "ok");
    // The same heroes are out too, yet the busy queue is named: that check comes before the one of
    // the party.
    EXPECT_EQ(explore().is_can_start(first), Start::is_have_queue);
    cs_request_explore busy = first;
    busy.queue_type = 2;
    EXPECT_EQ(explore().is_can_start(busy), Start::ba_error) << "its heroes are out with the first party";
    EXPECT_TRUE(explore().all_save_ba().at(1).GetHeroGuids().empty()) << "the saved heroes are out";
}

TEST_F(ExploreStateTest, NoExplorationsLeftComesBeforeEverythingButABusyQueue) {
    logIn();
    const uint8_t free = explore().CanTime();
    ASSERT_EQ(free, 5);
    auto counters = server.player().state.daily_appointed;
    // Five explorations are allowed, so 7 used would give 5 - 7, which is 254 in a uint8_t. The
    // changed counters reach the client with the second login.
    counters.explore_time = 7;  // more than allowed: none left, never a wrapped count
    server.player().state.daily_appointed = counters;
    logIn();
    EXPECT_EQ(explore().CanTime(), 0);
    // This order has no heroes either, which alone would give ba_error, so the answer shows that
    // the count is looked at first.
    EXPECT_EQ(explore().is_can_start({.queue_type = 2, .type = 1}), Start::not_times);
}

TEST_F(ExploreStateTest, RecordsAreRemediableOnlyAsFailuresOfPricedEventsOnce) {
    logIn();
    struct Case {
        cs_queue_record entry;
        bool remediable;
    };
    const Case cases[] = {
        {record(1, 1, Result::failure), true},
        {record(2, 1, Result::big_failure), true},
        {record(3, 1, Result::big_victory), false},
        {record(4, 2, Result::failure), false},  // the windfall has no remedy price
        {record(5, 0, Result::failure), false},  // a rest
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(QueueRecord(entry.entry).can_fill(), entry.remediable) << entry.entry.guid;
    }
    // The same event and result as the first case, apart from is_get: a failure already remedied
    // cannot be remedied again.
    cs_queue_record remedied = record(6, 1, Result::failure);
    remedied.is_get = 1;
    EXPECT_FALSE(QueueRecord(remedied).can_fill());
}

TEST_F(ExploreStateTest, TheMostValuableHeroWonMostAndTheFirstMetWinsATie) {
    logIn();
    // A timer that began at 0 and ran for one second is long over, so this queue counts as ended.
    cs_queue queue{.end_timer = {.ts = 0, .dur = 1}, .queue_type = 1};
    // Heroes 7 and 8 both appear in the two victories, so they tie at two. Hero 9 appears three
    // times, but in a failure, which counts for nothing. Hero 7 is met first, in record 1, and
    // wins the tie although record 3 names 8 before him.
    queue.record_list = {record(1, 2, Result::victory, 10, {7, 8}), record(2, 3, Result::failure, 20, {9, 9, 9}),
                         record(3, 2, Result::big_victory, 30, {8, 7})};
    const ExploreQueue explored(queue);
    EXPECT_EQ(explored.mvp(), 7);
    EXPECT_EQ(ExploreQueue({.queue_type = 1}).mvp(), 0);
}

TEST_F(ExploreStateTest, APushedRecordChangesItsLineOrComesInOrder) {
    logIn();
    cs_queue queue{.end_timer = {.ts = 0, .dur = 1}, .queue_type = 1};
    // Given with the later record first; the queue sorts by creation time, so guid 2 from time 10
    // comes to the front.
    queue.record_list = {record(1, 1, Result::failure, 30), record(2, 2, Result::victory, 10)};
    explore().update_info(queue);
    const auto explored = explore().queueOf(1);
    ASSERT_NE(explored, nullptr);
    EXPECT_EQ(explored->RecordList().front().guid, 2u);
    int records = 0;
    // The subscription is made in this owner's name, so it is declared before and lives through
    // the updates that are counted.
    Owner listening;
    explored->update_record_event.subscribe(&listening, [&] { ++records; });
    cs_queue_record remedied = record(1, 1, Result::failure, 30);
    remedied.is_get = 1;
    // Guid 1 is known, so its line is replaced where it stands. Guid 3 is new, and its time 20
    // puts it between 10 and 30. Each call raises the event once.
    explore().update_record(remedied);
    explore().update_record(record(3, 3, Result::victory, 20));
    EXPECT_EQ(records, 2);
    ASSERT_EQ(explored->RecordList().size(), 3u);
    EXPECT_EQ(explored->RecordList()[1].guid, 3u);
    EXPECT_TRUE(explored->RecordList()[2].Is_get());
    EXPECT_EQ(explored->can_fill(1), ExploreQueue::can_fill_reward::is_get);
    EXPECT_EQ(explored->can_fill(9), ExploreQueue::can_fill_reward::not_have) << "a record that the queue lacks";

    // This timer starts at the server's present and runs an hour. The failure in it is of the same
    // priced event as before, so only the unfinished journey keeps it from being remedied.
    cs_queue running{.end_timer = {.ts = server.world().now(), .dur = 3600}, .queue_type = 2};
    running.record_list = {record(4, 1, Result::failure, 30)};
    explore().update_info(running);
    const auto underWay = explore().queueOf(2);
    ASSERT_NE(underWay, nullptr);
    EXPECT_EQ(underWay->can_fill(4), ExploreQueue::can_fill_reward::not_end) << "nothing is remedied before the end";
    EXPECT_EQ(underWay->can_all_fill(), ExploreQueue::can_all_fill_reward::not_end);
}

TEST_F(ExploreStateTest, TheGlobalFeedDropsItsOldestAtItsLimitAndTheHistoryIsReplaced) {
    logIn();
    const auto limit = static_cast<size_t>(g_global_var_k.at(E_g_global_var::explore_global_luck_rank_sum).val_int);
    // One entry more than the limit, named "0" up to the limit itself. The first is pushed out,
    // and "1" becomes the oldest.
    for (size_t entry = 0; entry <= limit; ++entry) {
        explore().updateGlobalRank({.player_name = std::to_string(entry), .event_guid = 5});
    }
    EXPECT_EQ(explore().globalranklist().size(), limit);
    EXPECT_EQ(explore().globalranklist().front().player_name, "1");
    explore().updateHistoryRank({{{5}, {5}}});
    EXPECT_EQ(explore().historyranklist().size(), 2u);
}

TEST_F(ExploreStateTest, AnExplorationRunsToItsEndAndIsClaimedOnce) {
    logIn();
    ASSERT_EQ(start(order()), "ok");
    const auto explored = explore().queueOf(1);
    ASSERT_NE(explored, nullptr);
    // Four hours in seconds, enough for a party on foot to come home.
    server.world().advance(14400);
    settle();
    EXPECT_GE(explored->RecordList().size(), 7u) << "the events came as the hours went by";
    std::vector<std::string> claims;
    // The first claim empties the queue, so the second finds nothing to claim and is refused.
    for (int claim = 0; claim < 2; ++claim) {
        explore().request_get_reward(
            [&](const Verdict& verdict, const cs_rewards&) { claims.push_back(codeOf(verdict)); }, 1);
        settle();
    }
    EXPECT_THAT(claims, testing::ElementsAre("ok", "COMMON_TIPS_invalid_request"));
    EXPECT_EQ(explore().queueOf(1), nullptr);
    EXPECT_EQ(explore().CanTime(), 4);
}

TEST_F(ExploreStateTest, ABadEventsTextsFollowItsResult) {
    logIn();
    const g_explore_event& rockfall = g_explore_event_k.at(1);
    struct Case {
        Result result;
        std::string text;
    };
    // Both kinds of victory share one text, while a big failure has a text of its own apart from
    // the plain one.
    const Case cases[] = {
        {Result::victory, rockfall.win_des},
        {Result::big_victory, rockfall.win_des},
        {Result::failure, rockfall.fail_des},
        {Result::big_failure, rockfall.most_fail_des},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(recordText(QueueRecord(record(1, 1, entry.result))), StringUtil::ToLocal(entry.text))
            << static_cast<int>(entry.result);
    }
}

}  // namespace
}  // namespace legions
