/*
 * Replaces text markers with their characters, one kind of marker after another over the whole
 * string.
 */
#include "tables/texts/text_markers.h"

#include <utility>

namespace legions {

std::string expandTextMarkers(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> markers[] = {
        {"[N]", "\n"}, {"[BS]", " "}, {"[NBS]", "\u00A0"}, {"[T]", "\t"}, {"[C]", ","}, {"[QM]", "\""},
    };
    std::string expanded(text);
    for (const auto& [marker, replacement] : markers) {
        // Searching resumes where the replacement was put, since no replacement contains a marker:
        // "a[N]b[C]" becomes a, a line break, b and a comma.
        for (auto at = expanded.find(marker); at != std::string::npos; at = expanded.find(marker, at)) {
            expanded.replace(at, marker.size(), replacement);
        }
    }
    return expanded;
}

}  // namespace legions
