// The gift boxes of a new role: the first starts its timer at the role's creation; each box taken starts the next
// one's, and after the last the role has none.
#include "localserver/feature.h"
#include "localserver/world/goods.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;

/// The box of that row, its timer starting now; none without a row.
cs_create_role_bonus boxOf(const Player& player, const g_createRoleBonus* row) {
    if (!row) return {};
    return {.bonus_id = row->id, .timer = {.ts = player.world().now(), .dur = row->durction * 60u}};
}

void giveTheFirstBox(Player& player) {
    player.state.create_role_bonus = boxOf(player, g_createRoleBonus_k.find(uint8_t{1}));
}

cs_rewards takeTheBox(Player& player) {
    cs_create_role_bonus& box = player.state.create_role_bonus;
    const g_createRoleBonus* row = g_createRoleBonus_k.find(box.bonus_id);
    require(row != nullptr);
    require(player.world().now() >= box.timer.ts + box.timer.dur, cs_error::activity_time_out);
    const cs_rewards rewards = grantRewardSet(player, row->reward_id);
    box = boxOf(player, g_createRoleBonus_k.find(static_cast<uint8_t>(row->id + 1)));
    player.push<Push::create_role_bonus_update>(box);
    return rewards;
}

const Feature createRoleBonus("create-role bonus", [](Feature& feature) {
    feature.seed(giveTheFirstBox);
    // The veteran took every box long ago.
    feature.seedVeteran([](Player& player) { player.state.create_role_bonus = {}; });
    feature.serve<cs_request_type::get_create_role_bonus>(takeTheBox);
});

}  // namespace
}  // namespace legions::localserver
