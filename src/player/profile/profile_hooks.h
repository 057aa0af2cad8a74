#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/events/hook.h"

namespace legions {

class HintSystem;
class Owner;

/// A title that the player wears: the sprite of its plaque and the key of its name.
struct WornTitle {
    std::string icon;
    std::string name;
};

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

/// The titles that the player wears, in the order he owns them; `followTitles` calls back on every change of them for
/// as long as the owner lives.
LEGIONS_HOOK(wornTitles, std::vector<WornTitle>());
LEGIONS_HOOK(followTitles, void(const Owner* owner, std::function<void()> changed));

/// The red dot of the pay store.
LEGIONS_HOOK(payHint, std::shared_ptr<HintSystem>());

}  // namespace ProfileHooks
}  // namespace legions
