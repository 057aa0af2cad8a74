#pragma once

#include "engine/input/pointer_events.h"
#include "engine/math/vectors.h"
#include "engine/object/component.h"

namespace legions {

class UiRect;

/// Moves one of the war's two maps by drags, and keeps the other showing the same part of the land.
///
/// Each map has a viewport and a map, one inside the other, anchored at their top left corners: on the large map the
/// picture moves inside a fixed view, on the overview a frame moves over the fixed picture. Where the view stands is
/// told as fractions of the map (`GetScalePos`), which the other map takes (`SetPosByScale`) once it has come to rest.
/// A drag sets where the rectangle is to go; it glides there, critically damped.
class UI_Hegemony_Map_DragHandler : public Component, public DragHandler {
public:
    /// A view that has slowed to this in either direction counts as at rest.
    static constexpr float restingSpeed = 0.1f;

    void describe(Fields& f) override;

    /// Jumps to where the view stands at these fractions of the map, within its edges.
    void SetPosByScale(Vec2 scale);
    /// Where the view stands, as fractions of the map.
    Vec2 GetScalePos() const;
    /// The position within the edges: the map may not leave its viewport.
    Vec2 ClampPos(Vec2 position) const;
    /// Whether it has come to rest.
    bool IsVelocitying() const;
    bool dragging() const { return dragging_; }
    Vec2 targetPos() const { return targetPos_; }

    /// The rectangle's width and height; scaled, as its own x scale makes them.
    static Vec2 GetSize(const UiRect& rect, bool scaled);
    /// `v` within [min(0, other), max(0, other)].
    static float ClampZeroAndOther(float v, float other);
    /// One step of critically damped smoothing towards `target`, with no limit of speed.
    static float smoothDamp(float current, float target, float& velocity, float smoothTime, float seconds);

    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;

protected:
    void lateUpdate() override;

    virtual UiRect& viewport() const = 0;
    virtual UiRect& map() const = 0;
    UiRect& selfRect() const;
    UiRect& parentRect() const;

private:
    void stop() { velocity_ = Vec2(0); }

    Ref<UI_Hegemony_Map_DragHandler> pair_;
    float factor_ = 1;
    float speed_ = 0.1f;
    bool dragging_ = false;
    /// Whether `targetPos_` has been given: until then the rectangle stays where the layout put it.
    bool placed_ = false;
    Vec2 targetPos_{0, 0};
    Vec2 velocity_{0, 0};
};

/// The large map: its picture moves inside the fixed view of its parent.
class UI_Hegemony_Map_DragHandler_Big final : public UI_Hegemony_Map_DragHandler {
protected:
    UiRect& viewport() const override { return parentRect(); }
    UiRect& map() const override { return selfRect(); }
};

/// The overview: a frame moves over its picture. The picture takes the large map's proportions, and the frame those
/// of the part that the large map's view shows.
class UI_Hegemony_Map_DragHandler_Tiny final : public UI_Hegemony_Map_DragHandler {
public:
    void describe(Fields& f) override;

protected:
    void onStart() override;
    UiRect& viewport() const override { return selfRect(); }
    UiRect& map() const override { return parentRect(); }

private:
    Ref<UiRect> bigMapRect_;
};

/// The large map of the main window: its drag handler, on the picture of the land that the cities lie on.
class UI_Hegemony_Map final : public Component {
public:
    void describe(Fields& f) override;
    UI_Hegemony_Map_DragHandler& DragHandler() const { return *dragHandler_; }

private:
    Ref<Node> map_;
    Ref<UI_Hegemony_Map_DragHandler> dragHandler_;
};

/// The overview of the main window: its drag handler, on the frame.
class UI_Hegemony_TinyMap final : public Component {
public:
    void describe(Fields& f) override;
    UI_Hegemony_Map_DragHandler& DragHandler() const { return *dragHandler_; }

private:
    Ref<UI_Hegemony_Map_DragHandler> dragHandler_;
};

}  // namespace legions
