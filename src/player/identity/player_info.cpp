/*
 * Looks up what a role's table row says about a player, and replaces the player's own identity
 * with each record that the server pushes, calling hooks and raising events for what changed.
 */
#include "player/identity/player_info.h"

#include "core/session/svr_push_msg.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows/role.h"

namespace legions {
namespace {

const PlayerFeature<MineInfo> mineInfo;

const SvrPushMsg<cs_s_push_type::player_info_update> handle_player_info_update([](PlayerState& player,
                                                                                  const cs_player_id& record) {
    player.playerInfo().update(record);
});

}  // namespace

const g_role_info& PlayerInfo::roleInfo() const {
    return g_role_info_k.at(id_.role_id);
}

uint8_t PlayerInfo::gender() const {
    return roleInfo().gender;
}

const std::string& PlayerInfo::icon() const {
    return roleInfo().player_icon;
}

MineInfo::MineInfo(PlayerState& player, const cs_player_state& snapshot)
    : PlayerInfo(snapshot.player_info), playerIconIndex_check(snapshot.icon_index_check), player_(player) {}

void MineInfo::update(const cs_player_id& record) {
    // The old values are copied because the getters read id_, which is replaced below.
    const uint8_t oldLevel = level();
    const uint8_t oldVip = vip();
    const uint32_t oldPower = power();
    if (record.icon_index == playerIconIndex_check) playerIconIndex_check = 0;
    // From level 10 to 12 the hook runs for 11 and 12, while level() still gives 10. The int
    // counter can pass 255, where a uint8_t would wrap and never end the loop.
    for (int reached = oldLevel + 1; reached <= record.level; ++reached) IdentityHooks::levelReached(reached);
    id_ = record;
    IdentityHooks::replaced(player_);
    if (power() != oldPower) eventUpdatePower.raise(power());
    // Unlike the level hooks, these run with the new record in place. A falling VIP level calls
    // none, but still raises the event below.
    for (int reached = oldVip + 1; reached <= vip(); ++reached) IdentityHooks::vipReached(reached);
    if (vip() != oldVip) eventUpdateVip.raise();
    if (level() != oldLevel) eventUpdateLevel.raise();
    eventSevenDayPlayerLevelUpdate.raise();
}

}  // namespace legions
