#pragma once

#include <functional>

#include "battle/runtime/battle_launch.h"
#include "player/state/outcome.h"
#include "protocol/messages/battle_result.h"
#include "protocol/messages/battle_setup.h"

namespace legions {

/// Looks a kept battle up.
void handle_replay(cs_battle_replay_guid_type type, uint64_t guid, VerdictWith<cs_battle_replay_info> cb);

/// Shares a kept battle on the world channel; a success is told as well.
void battleReplay_share(cs_battle_replay_guid_type type, uint64_t guid, Answer cb);

/// Watches a battle again; `resultCB` runs at its end.
void playVideo(const cs_battle_replay_info& replay, BattleResultCallback resultCB, uint16_t battleId = 0);

/// The way of a report's watch button: looks the kept battle up behind the waiting screen, then watches it, and
/// `afterwards` leads back at its end. A refusal is told.
void watchReplay(cs_battle_replay_guid_type type, uint64_t guid, std::function<void()> afterwards);

/// The way of a report's share button: shares the kept battle behind the waiting screen, and tells how that went.
void shareReplay(cs_battle_replay_guid_type type, uint64_t guid);

}  // namespace legions
