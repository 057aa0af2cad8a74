#pragma once

#include <cstdint>

namespace legions {

/// The wins after which a fighter of an alliance war, the siege's or the cross-server battle's, fights no more.
uint8_t mostWins();

}  // namespace legions
