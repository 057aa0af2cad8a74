#pragma once

#include <memory>
#include <string>

#include "base/events/hook.h"
#include "protocol/enums.h"

namespace legions {

class PlayerState;
struct cs_player_state;

/// Where the layers above take part in the session.
namespace SessionHooks {

/// Builds the player's state. The server clock is already that of the snapshot, while `GameMgr::playerState` is still
/// the last login's, if any.
LEGIONS_HOOK(makePlayerState, std::shared_ptr<PlayerState>(cs_player_state& snapshot));
/// The new player state is in place: hints, chat and the like start afresh.
LEGIONS_HOOK(snapshotAccepted, void());
/// After the callback or handler has run.
LEGIONS_HOOK(responseHandled, void(cs_request_type));
LEGIONS_HOOK(pushHandled, void(cs_s_push_type));
/// Shows the floating message for an error code that every request may get.
LEGIONS_HOOK(showCommonTip, void(const std::string& key));
/// Once for each lost connection.
LEGIONS_HOOK(disconnected, void());

}  // namespace SessionHooks
}  // namespace legions
