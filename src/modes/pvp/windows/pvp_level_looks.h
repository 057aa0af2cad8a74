#pragma once

#include <cstdint>
#include <string>

namespace legions {

class Image;

/// The localised name of a rank level of the duels; empty for a level without a row.
std::string pvpLevelName(uint8_t level);
/// Shows the picture of the title that a rank level awards, and hides the image for a level without one.
void showPvpLevelIcon(Image& icon, uint8_t level);

}  // namespace legions
