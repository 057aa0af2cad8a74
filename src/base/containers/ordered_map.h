#pragma once

#include <tsl/ordered_map.h>

namespace legions {

/// A hash map that is walked in order of insertion. Write through an iterator with `value()`. Erasing moves the
/// entries behind it, so no reference survives that.
template <class Key, class Value, class Hash = std::hash<Key>>
using OrderedMap = tsl::ordered_map<Key, Value, Hash>;

}  // namespace legions
