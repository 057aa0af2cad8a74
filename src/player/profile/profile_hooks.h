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
LEGIONS_HOOK(takePhoto, void());
LEGIONS_HOOK(pickPhoto, void());
LEGIONS_HOOK(logout, void());
LEGIONS_HOOK(bindUser, void());

/// The cost of the attacking line-up, and the most that it may be.
LEGIONS_HOOK(battleCost, std::pair<int, int>());
LEGIONS_HOOK(showLineUp, void(uint32_t playerId));

/// The red dot of the pay store.
LEGIONS_HOOK(payHint, std::shared_ptr<HintSystem>());

}  // namespace ProfileHooks
}  // namespace legions
