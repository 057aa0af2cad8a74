// Creating a role, and sharing.

#include <utility>

#include "localserver/feature.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/player/role_names.h"
#include "localserver/features/tasks/routine.h"
#include "tables/rows/role.h"

namespace legions::localserver {
namespace {

constexpr uint32_t kSharingReward = 20;

/// The day whose counters were current when the player was last rewarded for sharing.
struct Sharing {
    uint32_t rewardedDay = 0;
};

void createRole(Player& player, const cs_create_role& role) {
    cs_player_id& card = player.state.player_info;
    require(card.name.empty() && g_role_info_k.contains(role.role_id));
    card.name = requireFreeName(player.world(), role.name);
    card.role_id = role.role_id;
    player.push<cs_s_push_type::player_info_update>(card);
}

/// The first share of a day is rewarded. A later one is a share as well and succeeds, since the client tells the
/// player that it did, but it brings nothing.
void share(Player& player) {
    countRoutine(player, E_g_routine_type::fenxiang);
    const uint32_t today = countersToday(player).timer.ts;
    if (std::exchange(player.data<Sharing>().rewardedDay, today) == today) return;
    grant(player, {Goods::resource(E_g_res_type::diamond, kSharingReward)});
}

const Feature roles("roles", [](Feature& feature) {
    feature.serve<cs_request_type::create_role>(createRole);
    feature.serve<cs_request_type::get_youxifenxiang>(share);
});

}  // namespace
}  // namespace legions::localserver
