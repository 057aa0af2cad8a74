#pragma once

#include <string>
#include <string_view>

namespace legions {

/// Replaces the markers that stand for characters a table cell cannot hold: [N], [BS], [NBS], [T], [C] and [QM].
std::string expandTextMarkers(std::string_view text);

}  // namespace legions
