#pragma once

#include "engine/input/pointer_events.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/ui_rect.h"

namespace legions {

class ScrollBar;

/// Shows part of its content and lets the player drag it, with inertia and an elastic overshoot.
///
/// The content is the first active child that is no overlay, unless one is named; an empty view makes one. Where the
/// template gives the content no size, it is as long as what it holds and as broad as the view.
class ScrollView final : public Component, public DragHandler, public WheelHandler, public LayoutBarrier {
public:
    LEGIONS_MEMBER_ENUM(Direction, int, Vertical, Horizontal, Both);
    LEGIONS_MEMBER_ENUM(Limits, int, Elastic, Clamped, None);

    /// Raised after the updates of each frame in which the content has moved or changed its size.
    Event<Vec2> onValueChanged;
    Event<const PointerEvent&> onDragBegan;
    Event<const PointerEvent&> onDragEnded;

    UiRect& content();
    void setContent(UiRect& content);
    /// The content's parent, which clips it: the view's own rectangle unless the content lies deeper.
    UiRect& viewport();

    bool horizontal() const { return scrolls_[AxisX]; }
    bool vertical() const { return scrolls_[AxisY]; }
    void setHorizontal(bool scrolls) { scrolls_[AxisX] = scrolls; }
    void setVertical(bool scrolls) { scrolls_[AxisY] = scrolls; }

    /// 0 at the left or bottom end and 1 at the right or top end; beyond that during an overshoot.
    Vec2 normalizedPosition();
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void setNormalizedPosition(Axis axis, float position);
    void setHorizontalNormalizedPosition(float position) { setNormalizedPosition(AxisX, position); }
    void setVerticalNormalizedPosition(float position) { setNormalizedPosition(AxisY, position); }
    /// How much of the content the view holds, at most 1.
    float visibleFraction(Axis axis);
    /// Moves the content as little as is needed to show a rectangle within it.
    void reveal(const UiRect& target);

    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 velocity) { velocity_ = velocity; }
    void stopMovement() { velocity_ = {0, 0}; }
    bool isDragging() const { return dragging_; }

    /// Null when no bar follows that axis.
    ScrollBar* scrollBar(Axis axis) const;
    void setScrollBar(Axis axis, ScrollBar* bar);

    void onDragInit(const PointerEvent& event) override;
    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    bool wantsDrag(Vec2 direction) const override;
    void onWheel(const PointerEvent& event) override;

    void describe(Fields& f) override;

protected:
    void onParentChanged() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    void readDirection(std::string_view text);
    void adoptContent(UiRect& content);
    Rect contentBounds();
    /// The move that brings the content back within its limits, were it first moved by `shift`.
    Vec2 overshootCorrection(Vec2 shift = {0, 0});
    void coast(float seconds);
    void announceChange();

    Ref<UiRect> content_;
    Direction direction_ = Direction::Vertical;
    std::array<bool, 2> scrolls_{false, true};
    Limits limits_ = Limits::Elastic;
    bool inertia_ = true;
    Binding onChange_;
    std::array<Ref<ScrollBar>, 2> bars_;

    bool dragging_ = false;
    Vec2 dragStartPointer_{0, 0};
    Vec2 dragStartPosition_{0, 0};
    Vec2 velocity_{0, 0};
    Vec2 lastPosition_{0, 0};
    Vec2 lastContentSize_{0, 0};
    Vec2 lastViewSize_{0, 0};
};

}  // namespace legions
