#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/component.h"

// What a program that plays the game sees of the screen: the tests' driver, and the client's tap scripts.
namespace legions {

/// A target is a node's name, or several names separated by '/', each somewhere below the one before. "Cell#2" is
/// the third such node, and "=Some text" the label that shows exactly that. Only active nodes on a shown canvas count;
/// those on the frontmost canvas come first.
std::vector<Node*> findOnScreen(std::string_view target);
/// Every shown node that takes taps or presses, whether or not something covers it.
std::vector<Node*> controlsOnScreen();
/// A text on the screen, and the node that shows it.
struct TextOnScreen {
    Node* node = nullptr;
    std::string text;
};

/// Null `under` for the whole screen.
std::vector<TextOnScreen> shownTexts(Node* under);
std::vector<std::string> textsOnScreen(Node* under);
/// A screen point at which a tap reaches the node: it hits the node, a descendant, or the control it is part of.
std::optional<Vec2> tapPointOf(Node& target);
std::string whyNotTappable(Node& target);
std::string describeCanvases();

}  // namespace legions
