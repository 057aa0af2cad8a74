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
inline constinit Hook<std::shared_ptr<PlayerState>(cs_player_state& snapshot)> makePlayerState;
/// The new player state is in place: hints, chat and the like start afresh.
inline constinit Hook<void()> snapshotAccepted;
/// After the callback or handler has run.
inline constinit Hook<void(cs_request_type)> responseHandled;
inline constinit Hook<void(cs_s_push_type)> pushHandled;
/// Shows the floating message for an error code that every request may get.
inline constinit Hook<void(const std::string& key)> showCommonTip;
/// Once for each lost connection.
inline constinit Hook<void()> disconnected;

}  // namespace SessionHooks
}  // namespace legions
