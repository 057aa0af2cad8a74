#pragma once

#include <cstdint>

/// Raw results by raw argument. The build writes their definitions with scripts/const_gen.py.
namespace legions::FP::Math {

extern const std::uint16_t SinTable_[6435];     ///< 0 to pi/2
extern const std::uint16_t ASinTable_[4097];    ///< 0 to 1
extern const std::uint16_t SqrtTable_[409601];  ///< 0 to 100

}  // namespace legions::FP::Math
