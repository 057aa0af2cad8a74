// The looped ladders of top-ups and of spending: one rule, asked of both the same way.
#include "activities/events/loop_consume/loop_consume.h"
#include "activities/pay_activities/loop_accumulate_pay.h"
#include "localserver/features/activities/activities.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr uint32_t kDay = 86400;
// Enough counted to make the first tiers claimable, so a refusal in these tests comes from the
// claim or the run and not from the amount.
constexpr uint32_t kPlenty = 1000000;

// Left undefined on purpose of the type system: a ladder added to the list without its own
// specialization does not compile.
template <class Ladder>
struct Seeds;

template <>
struct Seeds<ActivityLoopAccumulatePay> {
    static auto& record(localserver::Player& player) { return player.state.activity_loop_accumulate_pay; }
    static auto& claims(localserver::Player& player) { return player.state.activity_loop_accumulate_pay_reward; }
};

template <>
struct Seeds<ActivityLoopAccumulateConsume> {
    static auto& record(localserver::Player& player) { return player.state.activity_loop_accumulate_consume; }
    static auto& claims(localserver::Player& player) { return player.state.activity_loop_accumulate_consume_reward; }
};

// Each test body runs once per ladder type. The fixture is a dependent base there, which is why
// its members are reached through "this->".
template <class Ladder>
class LoopedLadders : public Journey {
protected:
    // Does not log in, so that a test can seed the server's player first. The start is read before
    // the run opens, so an offset of -10 falls before the run and 1 falls inside it.
    void SetUp() override {
        startManager();
        runStart = server.world().now();
        localserver::openActivity(server.world(), Ladder::Kind::type, {.seconds = 3 * kDay, .setId = 1});
    }

    /// The player's record and claims before the login, stamped so far into the run.
    void seed(int64_t stampedAt, uint32_t counted, uint32_t group, std::vector<uint32_t> claimedIds = {}) {
        // The sum is made in 64 bits and narrowed afterwards, which lets a negative offset give an
        // earlier moment.
        const auto stamp = static_cast<uint32_t>(runStart + stampedAt);
        auto& record = Seeds<Ladder>::record(server.player());
        record = {};
        record.ts = stamp;
        record.residue_number = counted;
        record.group_id = group;
        auto& claims = Seeds<Ladder>::claims(server.player());
        claims.clear();
        // Claims carry the same stamp as the record, so both belong to the same run or both to an
        // earlier one.
        for (const uint32_t id : claimedIds) claims.push_back({stamp, id, true});
    }

    static const Ladder& ladder() { return player().template feature<Ladder>(); }

    // Reads the list anew at each call and gives null past its end, so a test asserts the tier
    // before using it.
    static std::shared_ptr<typename Ladder::Tier> tier(size_t at) {
        const auto tiers = ladder().Rewards();
        return at < tiers.size() ? tiers[at] : nullptr;
    }

    /// Sends a claim and settles: the key of the refusal's words, "ok", or nothing when nothing answered.
    template <class Claim>
    std::optional<std::string> claimed(const Claim& claim) {
        std::optional<std::string> answer;
        claim([&](const Verdict& verdict, const cs_rewards&) {
            answer = verdict.done() ? "ok" : refusalKey(verdict.refusal());
        });
        // The callback writes into the local answer by reference, so the reply has to be awaited
        // before returning. An answer still empty here means that the callback was not called.
        settle();
        return answer;
    }

    uint32_t runStart = 0;
};

using Ladders = testing::Types<ActivityLoopAccumulatePay, ActivityLoopAccumulateConsume>;
TYPED_TEST_SUITE(LoopedLadders, Ladders);

TYPED_TEST(LoopedLadders, ARecordOfAnEarlierRunShowsTheFirstGroupWithNothingClaimedNorToClaim) {
    // Stamped ten seconds before the run, so group 2, the large count and the three claims must
    // all be disregarded.
    this->seed(-10, kPlenty, 2, {1, 2, 3});
    this->logIn();
    EXPECT_EQ(this->ladder().GroupId(), 1u);
    EXPECT_EQ(this->ladder().ActivityResidueNumber(), 0u);
    EXPECT_EQ(this->ladder().Number(), 0u);
    EXPECT_FALSE(this->ladder().IsCanGetAllRewards());
    // An empty list would let the loop below pass without checking a tier.
    ASSERT_FALSE(this->ladder().Rewards().empty());
    for (const auto& tier : this->ladder().Rewards()) EXPECT_FALSE(tier->IsGet()) << tier->Id();
}

TYPED_TEST(LoopedLadders, AClaimedTierIsRefusedAtOnceInTheLaddersWordsAndAnotherIsClaimed) {
    this->seed(1, kPlenty, 1);
    this->logIn();
    const auto claimedTier = this->tier(0);
    const auto otherTier = this->tier(1);
    ASSERT_TRUE(claimedTier && otherTier);
    // The first login only serves to learn the tier's id from the ladder. The state is then seeded
    // again with that id claimed, and the second login brings it to the client.
    this->seed(1, kPlenty, 1, {claimedTier->Id()});
    this->logIn();
    const auto again = this->tier(0);
    EXPECT_TRUE(again->IsGet());
    EXPECT_FALSE(again->CanGet());
    EXPECT_EQ(again->error(), cs_error::activity_already_get);
    EXPECT_EQ(this->claimed([&](auto done) { again->GetReward(done); }), "ui_loop_activity_activity_already_get");
    // Only the first tier was seeded as claimed, so the next one still goes through.
    EXPECT_EQ(this->claimed([&](auto done) { this->tier(1)->GetReward(done); }), "ok");
}

TYPED_TEST(LoopedLadders, OnceTheRunIsOverNoTierCanBeClaimed) {
    this->seed(1, kPlenty, 1);
    this->logIn();
    const auto tier = this->tier(0);
    ASSERT_TRUE(tier);
    EXPECT_TRUE(tier->CanGet());
    // The run lasts 259200 seconds; one more puts the clock past its end.
    this->server.world().advanceTo(this->runStart + 3 * kDay + 1);
    this->settle();
    // This is the same tier object that could be claimed above, so the end of the run is judged at
    // the time of asking, not when the tier was made.
    EXPECT_FALSE(tier->CanGet());
    EXPECT_FALSE(this->ladder().IsCanGetAllRewards());
    EXPECT_EQ(this->claimed([&](auto done) { tier->GetReward(done); }), "ui_loop_activity_activity_already_end");
    EXPECT_EQ(this->claimed([&](auto done) { this->ladder().RequestGetAllRewards(done); }),
              "ui_loop_activity_activity_already_end");
}

}  // namespace
}  // namespace legions
