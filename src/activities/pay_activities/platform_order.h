#pragma once

#include "player/pay/pay_records.h"

namespace legions {

/// Hands an order that the server has granted to the platform, with the waiting screen up again until the platform's
/// end of the payment lowers it; the answer that brought the order has lowered its own.
void handToThePlatform(const PlatformOrder& order);

}  // namespace legions
