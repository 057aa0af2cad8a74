// The level-up activity: each tier of `g_activity_levelup_reward` is claimed once a run, at its level or above.
#include <algorithm>

#include "localserver/features/activities/activities.h"
#include "localserver/features/tier_activities/runs.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

cs_rewards claimLevel(Player& player, const cs_uint8& id) {
    const cs_activity* run = runOf(player.world(), E_g_activity_type::levelup);
    require(run != nullptr, cs_error::activity_already_end);
    const g_activity_levelup_reward* row = g_activity_levelup_reward_k.find(id.value);
    require(row != nullptr);
    // Reaching the level exactly is enough, and it is checked only now, at the claim.
    require(player.state.player_info.level >= row->need_value, cs_error::login_activite_not_enough);
    auto& claims = player.state.activity_levelup.got_rewards;
    auto claim = std::ranges::find(claims, id.value, &cs_activity_levelup_reward::reward_id);
    // An entry stamped in an earlier run fails inRun, so it doesn't block the claim; the same
    // entry is stamped again below, which keeps one entry per tier id.
    require(claim == claims.end() || !tiers::inRun(*run, claim->ts), cs_error::login_activite_already_get);
    if (claim == claims.end()) claim = claims.insert(claims.end(), {id.value, 0});
    // The stamp is what marks the tier as claimed. It is at least one second past the start,
    // because inRun leaves the start itself out and would let the tier be claimed twice.
    claim->ts = tiers::stampIn(player, *run);
    player.push<cs_s_push_type::activity_levelup_reward_update>(*claim);
    return grantRewardSet(player, row->rewards_id);
}

const Feature levelUp("level-up activity", [](Feature& feature) {
    feature.serve<cs_request_type::activity_levelup_get_rewards>(claimLevel);
});

}  // namespace
}  // namespace legions::localserver
