#pragma once

namespace legions {

class Node;

/// How long the particle bursts at and under `effect` play: the latest end of their delays and durations.
float particleDuration(const Node& effect);

}  // namespace legions
