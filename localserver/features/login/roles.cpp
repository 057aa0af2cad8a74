// Creating a role, and sharing.

#include "localserver/feature.h"
#include "localserver/features/player/role_names.h"
#include "tables/rows/role.h"

namespace legions::localserver {
namespace {

constexpr uint32_t kSharingReward = 20;

void createRole(Player& player, const cs_create_role& role) {
    cs_player_id& card = player.state.player_info;
    require(card.name.empty() && g_role_info_k.contains(role.role_id));
    card.name = requireFreeName(player.world(), role.name);
    card.role_id = role.role_id;
    player.push<cs_s_push_type::player_info_update>(card);
}

const Feature roles("roles", [](Feature& feature) {
    feature.serve<cs_request_type::create_role>(createRole);
    feature.serve<cs_request_type::get_youxifenxiang>(
        [](Player& player) { grant(player, {Goods::resource(E_g_res_type::diamond, kSharingReward)}); });
});

}  // namespace
}  // namespace legions::localserver
