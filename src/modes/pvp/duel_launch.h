#pragma once

#include <functional>
#include <memory>

#include "battle/formation/launch/embattle_info.h"

namespace legions {

/// The launch record of a battle between two players whose record the server has sent: it begins as soon as its
/// scene is there, on the side the record gives.
std::shared_ptr<EmbattleInfo> duelLaunch(const cs_battle_pvp_info& record, BattleResultCallback resultCB,
                                         std::function<void()> peerDisconnCb);

}  // namespace legions
