#pragma once

#include <string_view>

namespace legions {

class Node;

/// A number of a node that an animation's track can drive. A static one of these makes its name known to templates.
struct AnimatedProperty {
    using Setter = void (*)(Node&, float);

    AnimatedProperty() = default;
    AnimatedProperty(const char* name, Setter setter);

    Setter set = nullptr;
};

void parseField(std::string_view text, AnimatedProperty& property);

}  // namespace legions
