/*
 * Stores the entries densely in order of insertion, with a second array that gives each property's
 * place plus 1. Lookups go through that index and walks go through the entries, so both must
 * change together, which happens in operator[] alone.
 */
#include "tables/rules/property_map.h"

#include <algorithm>

#include "base/failure.h"

namespace legions {

PropertyMap::PropertyMap(std::initializer_list<Entry> entries) {
    for (const auto& [property, value] : entries) (*this)[property] = value;
}

float PropertyMap::at(E_g_battle_prop property) const {
    if (!contains(property)) fail("the properties have no {}", enumName(property));
    return entries_[positionOf(property) - 1].second;
}

float& PropertyMap::operator[](E_g_battle_prop property) {
    const auto key = static_cast<size_t>(property);
    // Keys index a fixed array, and each takes one entry at most, so the entries cannot overflow.
    if (key >= kKeys) fail("{} is no battle property", key);
    if (positions_[key] == 0) {
        entries_[size_] = {property, 0};
        positions_[key] = ++size_;
    }
    return entries_[positions_[key] - 1].second;
}

void PropertyMap::merge(const PropertyMap& source) {
    for (const auto& [property, value] : source) {
        if (const size_t position = positionOf(property)) {
            float& sum = entries_[position - 1].second;
            // The floor at 0 acts at each step: 5, then -8, then 10 gives 10, but 5, 10, -8 gives
            // 7. A property that is new here keeps even a negative value.
            sum = sum + value > 0 ? sum + value : 0;
        } else if (property != E_g_battle_prop{}) {
            (*this)[property] = value;
        }
    }
}

bool PropertyMap::operator==(const PropertyMap& other) const {
    return std::ranges::is_permutation(*this, other);
}

}  // namespace legions
