#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/component.h"

// What `UiDriver` sees of the screen.
namespace legions {

std::vector<Node*> findOnScreen(std::string_view target);
/// Every shown node that takes taps or presses, whether or not something covers it.
std::vector<Node*> controlsOnScreen();
/// Null `under` for the whole screen.
std::vector<std::string> textsOnScreen(Node* under);
/// A screen point at which a tap reaches the node: it hits the node, a descendant, or the control it is part of.
std::optional<Vec2> tapPointOf(Node& target);
std::string whyNotTappable(Node& target);
std::string describeCanvases();

}  // namespace legions
