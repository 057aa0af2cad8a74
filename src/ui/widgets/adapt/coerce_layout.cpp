/*
 * Lays out children in a row or a column, where some bring a length of their own and the rest
 * divide what remains. arrangeAlong works along the group's direction, with shareOfRest finding
 * the common length first. Across it, a row sets its children's heights, while a column leaves
 * their widths alone.
 */
#include "ui/widgets/adapt/coerce_layout.h"

#include "engine/ui/layout/ui_rect.h"

namespace legions {
namespace {

std::optional<float> coercedLength(const UiRect& child, Axis axis) {
    const auto element = child.node().find<CoerceSizeLayoutElement>();
    if (!element || !element->IsCoerceSize()) return std::nullopt;
    return axis == AxisX ? element->CoerceWidth : element->CoerceHeight;
}

Insets offsetsOf(const UiRect& child) {
    const auto element = child.node().find<CoerceSizeLayoutElement>();
    // The order here is left, top, right, bottom, unlike that of the element's fields. Offsets
    // count even for an element that coerces no size.
    return element ? Insets{element->OffsetLeft, element->OffsetTop, element->OffsetRight, element->OffsetBottom}
                   : Insets{};
}

}  // namespace

void CoerceLayoutGroup::arrange(Axis axis) {
    if (axis == direction_) return arrangeAlong();
    if (axis == AxisX) return;
    for (UiRect* child : items()) child->placeByLayout(AxisY, offsetsOf(*child).top + padding().top, ownLength(AxisY));
}

// With a length of 300, a spacing of 10, one child coerced to 100 and two others, 190 is left
// after the first child and its gap; less the gap between the two, each gets 90. When no child
// shares, the result is 0 and the division is avoided.
float CoerceLayoutGroup::shareOfRest(const std::vector<UiRect*>& children) const {
    float rest = ownLength(direction_);
    float sharing = 0;
    for (const UiRect* child : children) {
        const auto length = coercedLength(*child, direction_);
        length ? rest -= *length + Spacing : ++sharing;
    }
    return sharing > 0 ? (rest - Spacing * (sharing - 1)) / sharing : 0;
}

void CoerceLayoutGroup::arrangeAlong() {
    const std::vector<UiRect*> children = items();
    const float share = shareOfRest(children);
    float position = padding().total(direction_);
    for (UiRect* child : children) {
        const float length = coercedLength(*child, direction_).value_or(share);
        const Insets offsets = offsetsOf(*child);
        child->placeByLayout(direction_, position + offsets.leading(direction_), length - offsets.total(direction_));
        position += length + offsets.trailing(direction_) + Spacing;
    }
    // preferredLength hands this out as the group's height, so it reports 0 until a vertical
    // arrangement has run.
    if (direction_ == AxisY) ph_ = position;
}

void CoerceLayoutGroup::describe(Fields& f) {
    LayoutGroup::describe(f);
    f.field("Spacing", Spacing);
}

void CoerceSizeLayoutElement::describe(Fields& f) {
    f.field("CoerceWidth", CoerceWidth);
    f.field("CoerceHeight", CoerceHeight);
    f.field("OffsetLeft", OffsetLeft);
    f.field("OffsetRight", OffsetRight);
    f.field("OffsetTop", OffsetTop);
    f.field("OffsetBottom", OffsetBottom);
}

LEGIONS_COMPONENT(CoerceSizeLayoutElement);
LEGIONS_COMPONENT(CoerceHorizontalLayoutGroup);
LEGIONS_COMPONENT(CoerceVerticalLayoutGroup);

}  // namespace legions
