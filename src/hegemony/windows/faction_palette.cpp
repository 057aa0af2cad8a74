/*
 * Maps a colour name to one of seven colours filled from layout fields; describe and of share only
 * the index, so the field names must come in the order of kShades.
 */
#include "hegemony/windows/faction_palette.h"

#include <algorithm>

#include "engine/templates/fields.h"

namespace legions {
namespace {

constexpr std::array<std::string_view, 7> kShades = {"Red", "Blue", "Cyan", "Yellow", "Green", "Pink", "Purple"};

}  // namespace

void FactionPalette::describe(Fields& f, const Names& names) {
    for (size_t i = 0; i < names.size(); ++i) f.field(names[i], colors_[i]);
}

Color FactionPalette::of(std::string_view shade, Color fallback) const {
    // The match is exact, case included: "Cyan" is at index 2 and gives colors_[2], while "cyan"
    // gives the fallback.
    const auto found = std::ranges::find(kShades, shade);
    return found == kShades.end() ? fallback : colors_[static_cast<size_t>(found - kShades.begin())];
}

}  // namespace legions
