// The good-gift exchanges: each exchange of the run's set takes its costs and gives its goods, so many times a run.
#include <algorithm>

#include "localserver/features/activities/activities.h"
#include "localserver/features/tier_activities/runs.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Type = E_g_activity_type;
using namespace tiers;

/// The run on of the type, or the refusal that the client tells as the event being over.
const cs_activity& runOn(Player& player, Type type) {
    const cs_activity* run = runOf(player.world(), type);
    require(run != nullptr, cs_error::activity_time_out);
    return *run;
}

/// Takes the costs and gives the goods; the count is the caller's.
cs_rewards trade(Player& player, uint32_t costs, uint32_t goods) {
    spend(player, rewardSet(costs));
    return grantRewardSet(player, goods);
}

cs_rewards exchangeGoodGift(Player& player, const cs_uint16& id) {
    const cs_activity& run = runOn(player, Type::exchange_activity);
    const g_exchange_activity* row = g_exchange_activity_k.find(id.value);
    require(row != nullptr && row->set_id == run.set_id);
    auto& counts = player.state.exchange_activity.activityL;
    auto count = std::ranges::find(counts, id.value, &cs_exchange::id);
    if (count == counts.end()) count = counts.insert(counts.end(), {.id = id.value});
    if (!inRun(run, count->ts)) count->value = 0;
    require(count->value < row->value, cs_error::exchange_activity_not_time);
    const cs_rewards given = trade(player, row->need_rewards_id, row->rewards_id);
    count->ts = stampIn(player, run);
    ++count->value;
    player.push<cs_s_push_type::update_exchange_activity>(*count);
    return given;
}

cs_rewards exchangeNew(Player& player, const cs_uint32& id) {
    const g_new_exchange_activity* row = g_new_exchange_activity_k.find(id.value);
    require(row != nullptr);
    const cs_activity& run = runOn(player, Type{row->activity_type});
    require(row->set_id == run.set_id);
    auto& counts = player.state.new_exchange_data;
    auto count = std::ranges::find(counts, id.value, &cs_new_exchange_activity_data::exchange_id);
    if (count == counts.end()) count = counts.insert(counts.end(), {.exchange_id = id.value});
    if (!inRun(run, count->creat_ts)) count->current_time = 0;
    require(count->current_time < row->value, cs_error::new_exchange_activity_not_time);
    const cs_rewards given = trade(player, row->need_rewards_id, row->rewards_id);
    count->creat_ts = stampIn(player, run);
    ++count->current_time;
    player.push<cs_s_push_type::update_new_exchange_activity>(*count);
    return given;
}

const Feature goodGift("good-gift exchanges", [](Feature& feature) {
    feature.serve<cs_request_type::request_exchange_reward>(exchangeGoodGift);
    feature.serve<cs_request_type::request_new_exchange_reward>(exchangeNew);
});

}  // namespace
}  // namespace legions::localserver
