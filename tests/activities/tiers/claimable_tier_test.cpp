#include "activities/tiers/claimable_tier.h"

#include <gtest/gtest.h>

namespace legions {
namespace {

// Claimed and claimable exclude each other here, as in a real ladder: a claimed tier is never
// claimable, however much is reached.
struct FixedTier final : ClaimableTier {
    uint32_t tierId = 0;
    uint32_t needed = 0;
    uint32_t reached = 0;
    bool claimed = false;

    FixedTier(uint32_t id, uint32_t need, uint32_t value, bool got)
        : tierId(id), needed(need), reached(value), claimed(got) {}
    uint32_t id() const override { return tierId; }
    std::string text() const override { return {}; }
    cs_rewards rewards() const override { return {}; }
    uint32_t need() const override { return needed; }
    uint32_t value() const override { return reached; }
    bool canGet() const override { return !claimed && reached >= needed; }
    bool isGet() const override { return claimed; }
    // Sending does nothing, since the tests ask only for the refusal that precedes it.
    void send(VerdictWith<cs_rewards>) const override {}
};

std::vector<uint32_t> idsAfterSort(TierOrder order) {
    // 1 needs 300 and is reached; 2 needs 100, claimed; 3 needs 500, not reached; 4 needs 200, reached; 5 needs 150,
    // not reached; 6 needs 400, not reached; 7 as 6, after it in the state's order.
    std::vector<std::shared_ptr<const ClaimableTier>> tiers = {
        std::make_shared<FixedTier>(1, 300, 300, false), std::make_shared<FixedTier>(2, 100, 300, true),
        std::make_shared<FixedTier>(3, 500, 300, false), std::make_shared<FixedTier>(4, 200, 300, false),
        std::make_shared<FixedTier>(5, 150, 0, false),   std::make_shared<FixedTier>(6, 400, 300, false),
        std::make_shared<FixedTier>(7, 400, 300, false)};
    sortTiers(tiers, order);
    std::vector<uint32_t> ids;
    for (const auto& tier : tiers) ids.push_back(tier->id());
    return ids;
}

TEST(ClaimableTiers, ClaimableFirstThenUnclaimedThenByNeed) {
    // Claimable 4 (200) and 1 (300) lead, then the unreached 5 (150), 6 and 7 (400 each, in their
    // given order) and 3 (500). Claimed 2 comes last despite its lowest need.
    EXPECT_EQ(idsAfterSort(TierOrder::claimableFirst), (std::vector<uint32_t>{4, 1, 5, 6, 7, 3, 2}));
}

TEST(ClaimableTiers, UnclaimedFirstThenByNeedWhateverIsReached) {
    // Tier 5 now leads with its need of 150, though nothing is reached.
    EXPECT_EQ(idsAfterSort(TierOrder::unclaimedFirst), (std::vector<uint32_t>{5, 4, 1, 6, 7, 3, 2}));
}

TEST(ClaimableTiers, AValueRedBelowItsNeedAndBlackFromIt) {
    EXPECT_EQ(valueAgainstNeed(99, 100), "<color=#ED4E3E>99</color>");
    EXPECT_EQ(valueAgainstNeed(100, 100), "<color=#000000>100</color>");
}

TEST(ClaimableTiers, ARefusalBeforeSendingSaysClaimedOrNotReached) {
    EXPECT_EQ(FixedTier(1, 100, 100, false).refusal(), cs_error::ok);
    EXPECT_EQ(FixedTier(1, 100, 100, true).refusal(), cs_error::activity_already_get);
    // One short of the need is refused; the case above with exactly 100 passes.
    EXPECT_EQ(FixedTier(1, 100, 99, false).refusal(), cs_error::activity_accumulate_pay_enough);
}

}  // namespace
}  // namespace legions
