#pragma once

#include "engine/tween/tween.h"

namespace legions {

/// Stops any fade of the node's alpha group, which it gets if it has none, and fades it in real time.
Tween fadeTo(Node& node, float alpha, float seconds);
/// From transparent; the node is shown and takes taps.
Tween fadeIn(Node& node, float seconds);
/// The node stops taking taps at once. When it is transparent `faded` runs, or else it is hidden.
void fadeOut(Node& node, float seconds, std::function<void()> faded = {});

}  // namespace legions
