// The consume activities: diamonds spent while a run is on count toward its tiers, in the run (`consume`) and in the
// day (`consumeDaily`); each tier is claimed once a run, or once a day.
#include <algorithm>

#include "localserver/features/activities/activities.h"
#include "localserver/features/tier_activities/runs.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Type = E_g_activity_type;
using namespace tiers;

// For claims, where a missing run is an error that the player is told of. The counting functions
// call runOf themselves and simply return when there is none.
const cs_activity& runOn(Player& player, Type type) {
    const cs_activity* run = runOf(player.world(), type);
    require(run != nullptr, cs_error::activity_already_end);
    return *run;
}

// The run's total ---------------------------------------------------------------------------------------------------

/// The record of the run on, begun afresh when it is of an earlier one.
cs_activity_consume& consumed(Player& player, const cs_activity& run) {
    // The stamp tells which run the record belongs to. When it falls outside the current run, the
    // amount, the stamp and the claims are replaced together.
    cs_activity_consume& record = player.state.activity_consume;
    if (!inRun(run, record.ts)) record = {0, stampIn(player, run), {}};
    return record;
}

void countConsumed(Player& player, uint32_t diamonds) {
    const cs_activity* run = runOf(player.world(), Type::consume);
    if (!run) return;
    cs_activity_consume& record = consumed(player, *run);
    record.acc_consume = cappedSum(record.acc_consume, diamonds);
    player.push<Push::consume_activity_update>(record);
}

cs_rewards claimConsumed(Player& player, const cs_uint32& id) {
    const cs_activity& run = runOn(player, Type::consume);
    // The key includes the run's set, so a tier of another set isn't found.
    const g_activity_consume_reward* row = g_activity_consume_reward_k.find(id.value, run.set_id);
    require(row != nullptr);
    cs_activity_consume& record = consumed(player, run);
    // A claim doesn't use up the total: with 350 spent, tiers at 100 and 300 can both be claimed.
    require(record.acc_consume >= row->need_consume, cs_error::login_activite_not_enough);
    auto& claims = record.rewards;
    auto claim = std::ranges::find(claims, id.value, &cs_activity_consume_reward::id);
    // A claim blocks only when its stamp lies in this run. An older one is stamped anew below, and
    // a new one starts at zero until then.
    require(claim == claims.end() || !inRun(run, claim->ts), cs_error::login_activite_already_get);
    if (claim == claims.end()) claim = claims.insert(claims.end(), {id.value, 0});
    claim->ts = stampIn(player, run);
    player.push<Push::consume_activity_reward_update>(*claim);
    return grantRewardSet(player, row->reward_id);
}

// The day's total ---------------------------------------------------------------------------------------------------

bool running(const cs_timer& timer, uint32_t now) {
    // The end is exclusive: a timer with ts 1000 and dur 500 still runs at 1499 and has lapsed at
    // 1500.
    return now < timer.ts + timer.dur;
}

/// Today's record of the run on: yesterday's amount and claims have lapsed with their countdowns.
cs_activity_consumeDaily& today(Player& player, const cs_activity& run) {
    cs_activity_consumeDaily& record = player.state.activity_consumeDaily;
    const cs_timer& timer = record.acc_info.timer;
    // The total starts over for either of two reasons: its countdown has ended, or it was begun in
    // another run, even if that was earlier the same day.
    if (!running(timer, player.now()) || !inRun(run, timer.ts)) {
        record.acc_info = {0, untilMidnight(player, stampIn(player, run))};
    }
    // Claims lapse by their own timers. Removing them here lets claimToday take the mere presence
    // of an id as proof that the tier is already claimed.
    std::erase_if(record.got_rewards, [&](const auto& got) { return !running(got.timer, player.now()); });
    return record;
}

void countToday(Player& player, uint32_t diamonds) {
    const cs_activity* run = runOf(player.world(), Type::consumeDaily);
    if (!run) return;
    cs_activity_consumeDaily& record = today(player, *run);
    record.acc_info.acc_consume = cappedSum(record.acc_info.acc_consume, diamonds);
    player.push<Push::activity_consumeDaily_acc_update>(record.acc_info);
}

cs_rewards claimToday(Player& player, const cs_uint16& id) {
    const cs_activity& run = runOn(player, Type::consumeDaily);
    const g_activity_consumeDaily_reward* row = g_activity_consumeDaily_reward_k.find(id.value);
    // This table is keyed by id alone, so the set has to be compared separately, unlike in
    // claimConsumed.
    require(row != nullptr && row->set_id == run.set_id);
    cs_activity_consumeDaily& record = today(player, run);
    require(record.acc_info.acc_consume >= row->need_value, cs_error::login_activite_not_enough);
    auto& got = record.got_rewards;
    require(std::ranges::find(got, id.value, &cs_activity_consumeDaily_reward::id) == got.end(),
            cs_error::login_activite_already_get);
    cs_activity_consumeDaily_reward& claim = got.emplace_back(cs_activity_consumeDaily_reward{id.value, {}});
    // Built in the same way as the timer of the day's total.
    claim.timer = untilMidnight(player, stampIn(player, run));
    player.push<Push::activity_consumeDaily_got_update>(claim);
    return grantRewardSet(player, row->rewards_id);
}

const AfterSpending counted([](Player& player, const std::vector<Goods>& costs) {
    const uint32_t diamonds = diamondsIn(costs);
    // Without this, spending other goods would still push both records, with nothing added.
    if (diamonds == 0) return;
    // The two totals are independent: each looks for its own run, so the same diamonds count in
    // both when both are on, and in one when only that one is.
    countConsumed(player, diamonds);
    countToday(player, diamonds);
});

// Only the claims are requests; the totals move through `counted` above, whenever diamonds are
// spent.
const Feature consume("consume activities", [](Feature& feature) {
    feature.serve<Request::consume_activity_get_reward>(claimConsumed);
    feature.serve<Request::activity_consumeDaily_get_rewards>(claimToday);
});

}  // namespace
}  // namespace legions::localserver
