#pragma once

#include "engine/object/component.h"
#include "engine/ui/layout/placement.h"

namespace legions {

class Image;
class ScrollView;

/// A bar on the track that is its node; it shows how much of a scroll view's content is seen, and where.
class UIScrollBar final : public Component {
public:
    /// The end of the track at which the bar lies at the normalized position 0.
    LEGIONS_MEMBER_ENUM(From, int, Left, Right, Top, Bottom);

    void SetScrollRect(ScrollView& view);
    float horizontalNormalizedPosition() const { return positionOn(AxisX); }
    float verticalNormalizedPosition() const { return positionOn(AxisY); }
    static float ConverPercent(float value);

    void describe(Fields& f) override;

private:
    void update() override;
    float positionOn(Axis axis) const;

    Ref<ScrollView> m_scrollRect;
    Ref<Image> m_bar;
    From m_direction = From::Bottom;
    Ref<Image> m_backGround;
};

}  // namespace legions
