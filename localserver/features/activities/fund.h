#pragma once

#include <cstdint>

namespace legions::localserver {

class World;

/// How many players of the world have bought the growth fund, bots among them; the welfare rewards open with it.
uint32_t& fundBuyers(World& world);

}  // namespace legions::localserver
