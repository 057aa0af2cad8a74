#pragma once

#include "player/pay/pay_records.h"

namespace legions {

/// Hands an order that the server has granted to the platform, with the waiting screen up again until the platform's
/// end of the payment lowers it; the answer that brought the order has lowered its own. Until the order is delivered
/// the offer still looks on sale, so a second tap would send a second order.
void handToThePlatform(const PlatformOrder& order);

}  // namespace legions
