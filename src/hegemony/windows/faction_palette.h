#pragma once

#include <array>
#include <string_view>

#include "engine/math/color.h"
#include "engine/object/component.h"

namespace legions {

/// Seven colours that a layout gives by field name: a prefix followed by the colour a side's row names
/// ("FlagColor_Red"). The row's text picks the field, so the seven names are part of the table's contract.
class FactionPalette {
public:
    using Names = std::array<const char*, 7>;

    /// `names` are the seven field names, the prefix followed by Red, Blue, Cyan, Yellow, Green, Pink and Purple.
    void describe(Fields& f, const Names& names);

    /// The colour that a side's row names; `fallback` for a name that is none of the seven.
    Color of(std::string_view shade, Color fallback) const;

private:
    std::array<Color, 7> colors_{};
};

}  // namespace legions
