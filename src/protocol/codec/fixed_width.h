#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

namespace legions::codec {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the wire as they are");

/// A value that travels as its own bytes, least significant first.
template <class T>
concept FixedWidth = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) ||
                     (std::is_enum_v<T> && std::is_same_v<std::underlying_type_t<T>, std::uint16_t>);

}  // namespace legions::codec
