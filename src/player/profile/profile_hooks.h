#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "base/events/hook.h"

namespace legions {

class HintSystem;

/// What the player's own windows need of other features, which fill these.
namespace ProfileHooks {

// The platform SDK. A photo is answered by a message to the node "UI_TakePhotoOrPick".
inline constinit Hook<void()> takePhoto;
inline constinit Hook<void()> pickPhoto;
inline constinit Hook<void()> logout;
inline constinit Hook<void()> bindUser;

/// The cost of the attacking line-up, and the most that it may be.
inline constinit Hook<std::pair<int, int>()> battleCost;
inline constinit Hook<void(uint32_t playerId)> showLineUp;

/// The red dot of the pay store.
inline constinit Hook<std::shared_ptr<HintSystem>()> payHint;

}  // namespace ProfileHooks
}  // namespace legions
