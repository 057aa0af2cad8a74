/*
 * Recolours the vertices of a label by their place along one axis. The span is cut into ranges,
 * one glyph or the whole text, and each range is blended from its lowest vertex to its highest.
 */
#include "ui/text/colorful_text.h"

#include <algorithm>

#include "engine/templates/fields.h"

namespace legions {

LEGIONS_COMPONENT(ColorfulText);

void ColorfulText::describe(Fields& f) {
    Label::describe(f);
    f.field("Direction", direction_);
    f.field("StartColor", startColor_);
    f.field("EndColor", endColor_);
}

void ColorfulText::paintGlyphs(std::span<UiVertex> vertices) {
    constexpr std::size_t quad = 4;
    const bool perGlyph = direction_ == E_Direct::single_h || direction_ == E_Direct::single_v;
    const Axis axis = direction_ == E_Direct::single_h || direction_ == E_Direct::total_h ? AxisX : AxisY;
    // Only within a single glyph does a horizontal gradient start on the left.
    const bool startsLow = direction_ == E_Direct::single_h;
    // For the whole text the step equals the span's size, so the loop runs once; an empty span
    // never enters it.
    const std::size_t step = perGlyph ? quad : vertices.size();
    for (std::size_t first = 0; first < vertices.size(); first += step) {
        paintRange(vertices.subspan(first, step), axis, startsLow ? startColor_ : endColor_,
                   startsLow ? endColor_ : startColor_);
    }
}

void ColorfulText::paintRange(std::span<UiVertex> vertices, Axis axis, Color atLowest, Color atHighest) const {
    const auto place = [axis](const UiVertex& vertex) { return vertex.position[axis]; };
    const auto [lowest, highest] = std::ranges::minmax(vertices, {}, place);
    for (UiVertex& vertex : vertices) {
        if (vertex.color != color()) continue;
        // With positions from 10 to 30, a vertex at 15 lies a quarter of the way from atLowest to
        // atHighest.
        vertex.color = mix(atLowest, atHighest, (place(vertex) - place(lowest)) / (place(highest) - place(lowest)));
    }
}

}  // namespace legions
