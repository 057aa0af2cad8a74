/*
 * Builds a launch record of type pvp from one server record, so that its general fields and its
 * pvp part agree on the map and the result callback.
 */
#include "modes/pvp/duel_launch.h"

#include "protocol/messages/battle_result.h"

namespace legions {

std::shared_ptr<EmbattleInfo> duelLaunch(const cs_battle_pvp_info& record, BattleResultCallback resultCB,
                                         std::function<void()> peerDisconnCb) {
    auto info = std::make_shared<EmbattleInfo>();
    info->type = E_g_battle_type::pvp;
    info->map = record.bf_info.map;
    info->isOffensive = record.bf_info.isPlayerOff;
    // Copied, not moved: the pvp part below takes the same callback by move, which must come last.
    info->resultCB = resultCB;
    info->pvp = EmbattleInfo::PVP{.peerDisconnCb = std::move(peerDisconnCb),
                                  .map = record.bf_info.map,
                                  .pvpInfo = record,
                                  .resultCB = std::move(resultCB)};
    return info;
}

}  // namespace legions
