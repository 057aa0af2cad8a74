#pragma once

#include "goods/shops/shop_goods.h"

namespace legions {

/// True when the goods are not refused; otherwise tells the player why, and is false.
bool acceptedOrTold(const Refusal& refusal);

}  // namespace legions
