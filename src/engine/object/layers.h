#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace legions {

/// The number of a named layer. "Default" is 0; any other name gets one from 8 to 30 at its first use.
int layerNamed(std::string_view name);

/// In a template: a name, or a number from 0 to 31.
struct Layer {
    int number = 0;
};

/// A set of layers. In a template: names or numbers, "all", and "-Name" to leave one out again.
struct LayerMask {
    uint32_t bits = ~0u;

    static constexpr LayerMask all() { return {}; }
    static constexpr LayerMask none() { return {0}; }
    static LayerMask of(std::initializer_list<std::string_view> names);

    constexpr bool has(int layer) const { return (bits & bitOf(layer)) != 0; }
    constexpr LayerMask with(int layer) const { return {bits | bitOf(layer)}; }
    constexpr LayerMask without(int layer) const { return {bits & ~bitOf(layer)}; }
    bool operator==(const LayerMask&) const = default;

private:
    static constexpr uint32_t bitOf(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0; }
};

void parseField(std::string_view text, Layer& layer);
void parseField(std::string_view text, LayerMask& mask);

}  // namespace legions
