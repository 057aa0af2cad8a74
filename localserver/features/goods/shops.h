#pragma once

#include "localserver/feature.h"

namespace legions::localserver {

/// After won fights of the story: while the merchant is away, each may bring him, by the tables' chance, and he
/// comes for sure after the tables' number of them without him.
void mayBringTheMerchant(Player& player, int fights = 1);

/// The won fights since he last came, which a test may set.
uint32_t& fightsWithoutTheMerchant(Player& player);

}  // namespace legions::localserver
