// The once pay: a single top-up of the day's size earns that day's reward, and the days so earned open the boxes.
#include <algorithm>

#include "localserver/features/activities/activities.h"
#include "localserver/features/activities/pay_activities.h"
#include "localserver/features/tier_activities/runs.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Type = E_g_activity_type;
using tiers::inRun;
using tiers::midnightOf;
using tiers::stampIn;

// The reward_type of an entry in the record, which also says how its index reads: the day of the
// run for kOncePayDay, the number of earned days a box needs for kOncePayBox.
constexpr uint8_t kOncePayDay = 1;
constexpr uint8_t kOncePayBox = 2;

// A record stamped outside the run is replaced whole, so rewards earned in an earlier run, claimed
// or not, are dropped before anything reads them.
cs_activity_once_pay& oncePayOf(Player& player, const cs_activity& run) {
    cs_activity_once_pay& record = player.state.activity_once_pay;
    if (!inRun(run, record.create_ts)) {
        const uint32_t opened = run.start_timer.ts + run.start_timer.dur;
        record = {.activity_open_time = opened, .create_ts = stampIn(player, run)};
    }
    return record;
}

// Counts midnights passed, not spans of 24 hours, and starts at 1: a run opened at 23:00 is on day
// 2 two hours later.
uint8_t dayOfTheRun(const Player& player, const cs_activity_once_pay& record) {
    const World& world = player.world();
    return cappedTo<uint8_t>((midnightOf(world, player.now()) - midnightOf(world, record.activity_open_time)) / 86400 +
                             1);
}

// An entry in the list means earned, whether or not it has been claimed; is_buy tells the claimed
// ones.
bool earned(const cs_activity_once_pay& record, uint8_t type, uint8_t index) {
    return std::ranges::any_of(record.rewards,
                               [&](const auto& r) { return r.reward_type == type && r.index == index; });
}

/// A single payment of a day's size earns that day's reward, and the days so earned open the boxes.
void countOncePay(Player& player, const PaidOrder& order) {
    const cs_activity* run = runOf(player.world(), Type::once_pay);
    if (!run) return;
    cs_activity_once_pay& record = oncePayOf(player, *run);
    const uint8_t day = dayOfTheRun(player, record);
    const auto row = std::ranges::find(g_activity_once_pay_reward_k, day, &g_activity_once_pay_reward::index);
    // Payments are not added up: with a need_number of 100, two of 60 earn nothing. A day without
    // a row earns nothing either, and a second payment of the size on the same day changes
    // nothing.
    if (row == g_activity_once_pay_reward_k.end() || unitsPaid(order) < row->need_number ||
        earned(record, kOncePayDay, day))
        return;
    record.rewards.push_back({.index = day, .create_ts = player.now(), .reward_type = kOncePayDay});
    // Counted after today's entry is added, so the third earned day itself opens a box with a
    // need_number of 3.
    const auto days = std::ranges::count(record.rewards, kOncePayDay, &cs_activity_once_pay_reward::reward_type);
    for (const auto& box : g_activity_once_pay_box_k)
        if (days >= box.need_number && !earned(record, kOncePayBox, box.need_number))
            record.rewards.push_back({.index = box.need_number, .create_ts = player.now(), .reward_type = kOncePayBox});
    player.push<Push::activity_once_pay_update>(record);
}

cs_rewards claimOncePay(Player& player, const cs_uint8_double& claim) {
    const cs_activity* run = runOf(player.world(), Type::once_pay);
    require(run != nullptr, cs_error::activity_already_end);
    cs_activity_once_pay& record = oncePayOf(player, *run);
    // value1 is the reward type and value2 the index, matched against what countOncePay has
    // entered.
    const auto reward = std::ranges::find_if(
        record.rewards, [&](const auto& r) { return r.reward_type == claim.value1 && r.index == claim.value2; });
    require(reward != record.rewards.end(), cs_error::activity_once_pay_enough);
    require(!reward->is_buy, cs_error::login_activite_already_get);
    uint32_t rewardsId = 0;
    if (claim.value1 == kOncePayDay) {
        const auto row =
            std::ranges::find(g_activity_once_pay_reward_k, claim.value2, &g_activity_once_pay_reward::index);
        // The row is looked up before the reward is marked, so a claim refused here leaves it
        // unclaimed.
        require(row != g_activity_once_pay_reward_k.end());
        rewardsId = row->random_reward;
    } else {
        const auto row =
            std::ranges::find(g_activity_once_pay_box_k, claim.value2, &g_activity_once_pay_box::need_number);
        require(row != g_activity_once_pay_box_k.end());
        rewardsId = row->reward_id;
    }
    // The mark makes the is_buy check above refuse a second claim of the same reward.
    reward->is_buy = true;
    player.push<Push::activity_once_pay_reward_update>(*reward);
    return grantRewardSet(player, rewardsId);
}

const AfterPayment counted(countOncePay);

const Feature oncePay("once pay",
                      [](Feature& feature) { feature.serve<Request::activity_once_pay_get_rewards>(claimOncePay); });

}  // namespace
}  // namespace legions::localserver
