#pragma once

#include "base/events/hook.h"
#include "engine/math/vectors.h"

namespace legions {

class Node;

/// Starts or stops the messages "OnSceneDown" and "OnSceneUp" to the node.
inline constinit Hook<void(Node& listener, bool isListening)> listenToSceneInput;
inline bool isInDoubleTapArea(Vec2) {
    return true;
}

}  // namespace legions
