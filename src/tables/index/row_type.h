/*
 * Builds, from a row struct and its key members, the function table by which `TableBase` creates,
 * reads, keys and destroys rows. The number and type of the members select the `makeRowKey`
 * overload.
 */
#pragma once

#include "tables/index/table_base.h"

namespace legions {

inline RowKey makeRowKey() {
    return {};
}

inline RowKey makeRowKey(std::uint32_t key) {
    return {key, {}};
}

inline RowKey makeRowKey(std::uint32_t first, std::uint32_t second) {
    return {combineIndex(first, second), {}};
}

// The key only views the text, so it must not outlive the row's string.
inline RowKey makeRowKey(const std::string& key) {
    return {0, key};
}

template <class Row, auto... keyFields>
inline constexpr RowType rowType{
    .info = &Row::recordInfo,
    .create = []() -> void* { return new Row{}; },
    .destroy = [](void* row) { delete static_cast<Row*>(row); },
    .read = [](void* row, codec::IReader& reader) { return static_cast<Row*>(row)->deserialize(reader); },
    .key = []([[maybe_unused]] const void* row) { return makeRowKey(static_cast<const Row*>(row)->*keyFields...); },
};

}  // namespace legions
