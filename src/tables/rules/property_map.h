#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "tables/enums.h"

namespace legions {

/// Battle properties with their values, walked in order of insertion. It never allocates: one hero's sum is made of
/// dozens of these.
class PropertyMap {
public:
    struct Entry {
        E_g_battle_prop first;
        float second;

        bool operator==(const Entry&) const = default;
    };

    PropertyMap() {}
    PropertyMap(std::initializer_list<Entry> entries);

    bool contains(E_g_battle_prop property) const { return positionOf(property) != 0; }
    /// Throws for a property that is not there.
    float at(E_g_battle_prop property) const;
    float valueOr0(E_g_battle_prop property) const { return contains(property) ? at(property) : 0; }
    /// Enters a missing property with 0.
    float& operator[](E_g_battle_prop property);

    /// Adds to a property as a table row names it; type 0 stands for none.
    void addPropOfType(uint8_t type, float value) {
        if (type != 0) (*this)[E_g_battle_prop{type}] += value;
    }

    /// Adds another source. A property that was there already stops at 0, so the order of sources matters.
    void merge(const PropertyMap& source);

    const Entry* begin() const { return entries_.data(); }
    const Entry* end() const { return begin() + size_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    /// Whatever the order.
    bool operator==(const PropertyMap& other) const;

private:
    static constexpr size_t kKeys = 40;

    size_t positionOf(E_g_battle_prop property) const {
        const auto key = static_cast<size_t>(property);
        return key < kKeys ? positions_[key] : 0;
    }

    std::array<Entry, kKeys> entries_;
    std::array<uint8_t, kKeys> positions_{};  ///< By property, counted from 1; 0 for one that is not there.
    uint8_t size_ = 0;
};

/// Adds the columns `prop0_type`, `prop0_value` to `prop2_type`, `prop2_value` of a row.
template <class Row>
void addThreeProps(PropertyMap& properties, const Row& row) {
    properties.addPropOfType(row.prop0_type, row.prop0_value);
    properties.addPropOfType(row.prop1_type, row.prop1_value);
    properties.addPropOfType(row.prop2_type, row.prop2_value);
}

template <class Row>
PropertyMap threePropsOf(const Row& row) {
    PropertyMap properties;
    addThreeProps(properties, row);
    return properties;
}

/// The sources merged in their order.
template <class... Sources>
PropertyMap mergedProperties(const Sources&... sources) {
    PropertyMap sum;
    (sum.merge(sources), ...);
    return sum;
}

}  // namespace legions
