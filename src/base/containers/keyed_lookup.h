#pragma once

#include <fmt/format.h>

#include <string_view>

namespace legions {

/// Throws std::out_of_range in the words of a table that lacks a row: "`holder` has no `entry` with the key `key`".
[[noreturn]] void failNoEntry(std::string_view holder, std::string_view entry, std::string_view key);

/// The value of a key of a map, or that failure: `entryAt(cards_, heroId, "the card book", "card")`.
template <class Map, class Key>
const auto& entryAt(const Map& map, const Key& key, std::string_view holder, std::string_view entry) {
    const auto found = map.find(key);
    if (found == map.end()) failNoEntry(holder, entry, fmt::to_string(key));
    return found->second;
}

}  // namespace legions
