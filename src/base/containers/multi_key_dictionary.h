#pragma once

#include "base/containers/ordered_map.h"

namespace legions {

/// A value by two keys: `map[first][second]`. An inner map is made when it is first asked for.
template <class Key1, class Key2, class Value>
class MultiKeyDictionary : public OrderedMap<Key1, OrderedMap<Key2, Value>> {
public:
    /// Creates nothing.
    bool ContainsKey(const Key1& key1, const Key2& key2) const {
        const auto inner = this->find(key1);
        return inner != this->end() && inner->second.contains(key2);
    }
};

}  // namespace legions
