#pragma once

#include "engine/ui/layout/layout_group.h"

namespace legions {

/// What a child of a coerced group asks for. Change the fields before the next layout, or rebuild the group.
class CoerceSizeLayoutElement final : public Component {
public:
    /// Negative for a share of what the others leave.
    float CoerceWidth = -1;
    float CoerceHeight = -1;
    float OffsetLeft = 0;
    float OffsetRight = 0;
    float OffsetTop = 0;
    float OffsetBottom = 0;

    bool IsCoerceSize() const { return CoerceWidth >= 0 || CoerceHeight >= 0; }

    void describe(Fields& f) override;
};

/// Gives the children with a coerced size that size, and the others equal shares of the rest.
class CoerceLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;

    float preferredLength(Axis axis) override { return axis == AxisY ? ph_ : 0; }
    void arrange(Axis axis) override;

    void describe(Fields& f) override;

protected:
    explicit CoerceLayoutGroup(Axis direction) : direction_(direction) {}

private:
    void arrangeAlong();
    float shareOfRest(const std::vector<UiRect*>& children) const;

    Axis direction_;
    /// The height that the last vertical layout used.
    float ph_ = 0;
};

class CoerceHorizontalLayoutGroup final : public CoerceLayoutGroup {
public:
    CoerceHorizontalLayoutGroup() : CoerceLayoutGroup(AxisX) {}
};

/// Its children keep their own widths.
class CoerceVerticalLayoutGroup final : public CoerceLayoutGroup {
public:
    CoerceVerticalLayoutGroup() : CoerceLayoutGroup(AxisY) {}
};

}  // namespace legions
