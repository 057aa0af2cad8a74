// The package rewards (the once-pay-diamond): each package of the store bought while the run is on can be claimed for
// its reward, so many times a run.
#include <algorithm>

#include "localserver/features/activities/activities.h"
#include "localserver/features/activities/pay_activities.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Type = E_g_activity_type;

/// The start of the run that the player's package records count for.
struct PackageRun {
    uint32_t start = 0;
};

// Gives the records of the given run, emptying them first if they were counted for another one.
// Code that reads or changes the records goes through here, so a claim left over from an earlier
// run is not honoured in a new one.
std::vector<cs_activity_once_pay_diamond_item>& packagesOf(Player& player, const cs_activity& run) {
    auto& items = player.state.once_pay_diamond.iteml;
    uint32_t& counted = player.data<PackageRun>().start;
    // A run is told by the sum of its start timer's ts and dur, and the comparison has to come
    // before the next line overwrites the stored sum.
    if (counted != run.start_timer.ts + run.start_timer.dur) items.clear();
    counted = run.start_timer.ts + run.start_timer.dur;
    return items;
}

// The reference points into the player's vector, so it holds only until a record is added or the
// list is cleared.
cs_activity_once_pay_diamond_item& packageRecord(Player& player, const cs_activity& run, uint8_t payId) {
    auto& items = packagesOf(player, run);
    const auto found = std::ranges::find(items, payId, &cs_activity_once_pay_diamond_item::pay_id);
    if (found != items.end()) return *found;
    return items.emplace_back(
        cs_activity_once_pay_diamond_item{.pay_id = payId, .set_id = run.set_id, .end_timer = run.end_timer});
}

void countPackage(Player& player, const PaidOrder& order) {
    const cs_activity* run = runOf(player.world(), Type::activity_once_pay_diamond);
    if (!run || order.type != cs_pay_type::diamond) return;
    const g_activity_once_pay_diamond* row = g_activity_once_pay_diamond_k.find(order.id, run->set_id);
    if (!row) return;
    cs_activity_once_pay_diamond_item& record = packageRecord(player, *run, order.id);
    // Claimed and waiting purchases share one limit: with times at 3, one claimed and two waiting,
    // a further purchase adds nothing.
    if (record.times + record.can_get_times >= row->times) return;
    ++record.can_get_times;
    player.push<Push::update_activity_once_pay_diamond>(record);
}

/// Takes one claim of the package, or refuses; adds its reward to those to give.
void takePackage(Player& player, const cs_activity& run, uint8_t payId, std::vector<Goods>& goods) {
    const g_activity_once_pay_diamond* row = g_activity_once_pay_diamond_k.find(payId, run.set_id);
    require(row != nullptr);
    cs_activity_once_pay_diamond_item& record = packageRecord(player, run, payId);
    require(record.times < row->times && record.can_get_times > 0);
    --record.can_get_times;
    // A claim moves one from waiting to claimed and leaves their sum as it was, so claiming makes
    // no room for another counted purchase.
    ++record.times;
    player.push<Push::update_activity_once_pay_diamond>(record);
    const std::vector<Goods> reward = rewardSet(row->reward_id);
    goods.insert(goods.end(), reward.begin(), reward.end());
}

// Refuses the request with activity_already_end when no run is on, so both claim handlers can use
// the run without a check of their own.
const cs_activity& packageRun(Player& player) {
    const cs_activity* run = runOf(player.world(), Type::activity_once_pay_diamond);
    require(run != nullptr, cs_error::activity_already_end);
    return *run;
}

cs_rewards claimPackage(Player& player, const cs_uint8& payId) {
    std::vector<Goods> goods;
    takePackage(player, packageRun(player), payId.value, goods);
    return grant(player, goods);
}

cs_rewards claimEveryPackage(Player& player) {
    const cs_activity& run = packageRun(player);
    // The ids are copied out first because takePackage looks up and changes the same records. Each
    // listed package gives one claim here.
    std::vector<uint8_t> claimable;
    for (const auto& record : packagesOf(player, run))
        if (record.can_get_times > 0) claimable.push_back(record.pay_id);
    require(!claimable.empty());
    std::vector<Goods> goods;
    for (const uint8_t payId : claimable) takePackage(player, run, payId, goods);
    // The rewards of all the packages are gathered before this, so they reach the player in a
    // single grant and a single answer.
    return grant(player, goods);
}

const AfterPayment counted(countPackage);

const Feature payPackages("pay packages", [](Feature& feature) {
    feature.serve<Request::request_get_activity_once_pay_diamond_reward>(claimPackage);
    feature.serve<Request::request_one_key_activity_once_pay_diamond_reward>(claimEveryPackage);
});

}  // namespace
}  // namespace legions::localserver
