#pragma once

#include <ranges>
#include <string_view>

#include "base/failure.h"

namespace legions {

// What a visit or a journey takes from the game's state to show it. On content other than the sample's (the content
// sweep's copies), or after other windows in the same client, the state may hold none of it; the visit then fails,
// naming what it found missing, where taking it unchecked would end the program.

/// The first of the range; fails where it is empty.
template <std::ranges::forward_range Range>
decltype(auto) firstOf(Range&& range, std::string_view what) {
    if (std::ranges::empty(range)) fail("There is no {} to show.", what);
    return *std::ranges::begin(range);
}

/// The last of the range; fails where it is empty.
template <std::ranges::bidirectional_range Range>
decltype(auto) lastOf(Range&& range, std::string_view what) {
    if (std::ranges::empty(range)) fail("There is no {} to show.", what);
    return *std::ranges::prev(std::ranges::end(range));
}

/// What the pointer points at; fails where it is null or empty.
template <class Pointer>
decltype(auto) presentOf(const Pointer& pointer, std::string_view what) {
    if (!pointer) fail("There is no {} to show.", what);
    return *pointer;
}

}  // namespace legions
