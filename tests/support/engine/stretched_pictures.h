#pragma once

#include <string>
#include <vector>

namespace legions {

/// The pictures on the screen that are drawn out of their shape: a sprite without a border, stretched to a rectangle
/// whose proportions are not its own, as a round moon becomes an oval. Each told with its node's path.
std::vector<std::string> stretchedPicturesOnScreen();

}  // namespace legions
