/*
 * Opens, closes and renews runs of activities in a test server's world and checks what one online
 * player is told of them. Every message to the player is collected through his outbox, and the
 * tests decode the pushes of one type out of that list. Time moves only as a test advances the
 * world, so the ends of runs can be checked to the second. The collected messages are not cleared
 * within a test, so the counts expected grow from step to step.
 */
#include "localserver/features/activities/activities.h"

#include <gmock/gmock.h>

#include "support/server/test_server.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Type = E_g_activity_type;

constexpr uint32_t kHour = 3600;
// The set that the type's row names; a run opened without a set of its own takes it.
constexpr uint32_t kSet = 4;

/// What one player online hears of the activities.
class ActivitiesOnline : public testing::Test {
protected:
    void SetUp() override {
        // The sample content's activities began with the server: these tests put their own.
        std::vector<uint32_t> running;
        // The ids are gathered first, because erasing rows while walking the table would disturb
        // the walk.
        for (const g_activity_type& row : g_activity_type_k) {
            if (row.need_gm != 0) running.push_back(row.id);
        }
        for (const uint32_t id : running) {
            closeActivity(world(), static_cast<Type>(id));
            g_activity_type_k.erase(id);
        }
        g_activity_type_k.put({.id = idOf(Type::card_set), .need_gm = 1, .set_id = kSet});
        g_activity_type_k.put({.id = idOf(Type::routine), .need_gm = 0});
        // The outbox is filled last, so the closings made above are not among the messages that a
        // test counts.
        player.setOutbox([this](const Bytes& message) { heard.push_back(message); });
    }

    World& world() { return server.world(); }

    /// The types of the runs that were pushed as new, and of those closed.
    std::vector<cs_activity> opened() const { return heardOf<cs_activity>(cs_s_push_type::activity_new); }
    std::vector<cs_uint8> closed() const { return heardOf<cs_uint8>(cs_s_push_type::activity_close); }

    template <class Record>
    std::vector<Record> heardOf(cs_s_push_type type) const {
        std::vector<Record> records;
        for (const Bytes& message : heard) {
            const std::optional<Message> parsed = parseServerMessage(message);
            if (parsed && parsed->isPush && parsed->code == static_cast<uint16_t>(type)) {
                // The record is added before it is decoded, so one that cannot be read fails the
                // test but still counts.
                EXPECT_TRUE(codec::decode(parsed->record, records.emplace_back()));
            }
        }
        return records;
    }

    std::vector<cs_activity> snapshot() {
        // Runs the steps that come before a login without logging in, so the state's list of
        // activities is brought up to date.
        Features::all().beforeLogin.run(player);
        return player.state.activities;
    }

    TestServer server;
    // Bound to the server above, which must therefore be declared first.
    Player& player = server.player();
    std::vector<Bytes> heard;
};

TEST_F(ActivitiesOnline, ARunOpensWithItsSetAndClosesAtItsEnd) {
    const uint32_t start = world().now();
    openActivity(world(), Type::card_set, {.seconds = 2 * kHour});
    // A timer ends at ts + dur, whichever way the two are split, so only the sums are compared
    // below.
    ASSERT_THAT(opened(), SizeIs(1));
    const cs_activity run = opened()[0];
    EXPECT_EQ(run.start_timer.ts + run.start_timer.dur, start);
    EXPECT_EQ(run.end_timer.ts + run.end_timer.dur, start + 2 * kHour);
    EXPECT_EQ(run.set_id, kSet);
    EXPECT_TRUE(run.is_new);
    ASSERT_THAT(snapshot(), SizeIs(1));
    EXPECT_FALSE(snapshot()[0].is_new) << "a run that began before the login is no news";

    // At 7199 seconds of 7200 the run is still on; the next second closes it.
    world().advance(2 * kHour - 1);
    EXPECT_THAT(closed(), IsEmpty());
    world().advance(1);
    EXPECT_THAT(closed(), ElementsAre(cs_uint8{idOf(Type::card_set)}));
    EXPECT_THAT(snapshot(), IsEmpty());
}

TEST_F(ActivitiesOnline, ATestClosesAndRenewsARunAndTheOldEndClosesNothing) {
    openActivity(world(), Type::card_set, {.seconds = kHour, .setId = 9});
    world().advance(kHour / 2);
    closeActivity(world(), Type::card_set);
    // Closing a run that is already closed is harmless and tells the player nothing, so one push
    // is heard for the two calls.
    closeActivity(world(), Type::card_set);
    EXPECT_THAT(closed(), SizeIs(1));

    renewActivity(world(), Type::card_set);
    // This reaches second 3600, the end of the first run; the second began at 1800 and lasts until
    // 5400.
    world().advance(kHour / 2);
    EXPECT_THAT(closed(), SizeIs(1)) << "the first run's end is not the second's";
    ASSERT_THAT(opened(), SizeIs(2));
    // The renewed run keeps the set 9 that the first was opened with, not the 4 of the type's row.
    EXPECT_EQ(opened()[1].set_id, 9u);
    EXPECT_EQ(opened()[1].start_timer.ts, world().now() - kHour / 2);
    world().advance(kHour / 2);
    EXPECT_THAT(closed(), SizeIs(2));
}

TEST_F(ActivitiesOnline, EveryActivityOfTheClientRunsFromTheStartOfTheWeek) {
    server.moveTo(std::string(kActivityWeek), "week");
    const uint32_t monday = world().now();
    ASSERT_THAT(opened(), SizeIs(1)) << "a type without a state on the client is not opened";
    EXPECT_EQ(opened()[0].type, idOf(Type::card_set));
    EXPECT_EQ(opened()[0].end_timer.ts + opened()[0].end_timer.dur, monday + 7 * 24 * kHour);

    // Moving to the same week again opens the run anew: a second push is heard, but the snapshot
    // still holds one run.
    server.moveTo(std::string(kActivityWeek), "week");
    EXPECT_THAT(opened(), SizeIs(2));
    EXPECT_THAT(snapshot(), SizeIs(1));
}

}  // namespace
}  // namespace legions::localserver
