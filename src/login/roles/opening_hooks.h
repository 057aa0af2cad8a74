#pragma once

#include <functional>
#include <string>

#include "base/events/hook.h"

namespace legions {

class Node;

/// The story around role creation, which the guide tells. Each part calls `ended` once, also when it is skipped; one
/// that is unfilled is passed over. What a part shows goes under `parent`, a node that covers the screen.
namespace OpeningHooks {

using Ended = std::function<void()>;

/// As the cut-scene of role creation: no scene event, and not kept on the screen.
LEGIONS_HOOK(playCutScene, void(const std::string& name, Ended ended));
LEGIONS_HOOK(showBeforeFirstStory, void(Node& parent, Ended ended));
/// The second part of the opening story.
LEGIONS_HOOK(showFirstStory, void(Node& parent, Ended ended));

/// Plays a part and then goes on; or goes on at once, while nobody has filled it.
template <class Part, class... Args>
void playOrPass(const Part& part, const Ended& next, Args&&... arguments) {
    part ? part(arguments..., next) : next();
}

}  // namespace OpeningHooks
}  // namespace legions
