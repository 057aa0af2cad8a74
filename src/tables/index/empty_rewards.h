#pragma once

#include <cstdint>
#include <string_view>

#include "protocol/codec/record.h"

namespace legions {

/// Whether a reward entry gives nothing: no amount, or no template for a type that names one (an item of id 0).
bool isEmptyReward(std::uint8_t type, std::uint32_t id, std::uint32_t num);

/// The file of the fixed reward sets without its entries that give nothing, each of them logged; any other table's
/// file, or one that does not read whole, as it is. The packer refuses such an entry, but a set that another tool
/// wrote with one still gives the rest of it, as its readers would drop the entry anyway.
Bytes withoutEmptyRewards(std::string_view table, Bytes file);

}  // namespace legions
