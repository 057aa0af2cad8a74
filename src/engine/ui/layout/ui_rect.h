#pragma once

#include <array>
#include <optional>

#include "engine/math/rect.h"
#include "engine/object/component.h"
#include "engine/ui/layout/placement.h"

namespace legions {

/// A component that wants to know when the rectangle of its node changes size or pivot, active or not.
class ResizeListener {
public:
    virtual void onResize() = 0;

protected:
    ~ResizeListener() = default;
};

/// The rectangle of an interface node. Y is up; on a screen canvas, world units are screen pixels.
///
/// The anchors are two fractions of the parent's rectangle. The size is the distance between them plus the size delta;
/// the anchored position is the pivot's distance from them. The node's origin is the pivot, and moving the node
/// changes the anchored position.
class UiRect final : public Component {
public:
    enum class Edge { Left, Right, Top, Bottom };

    /// The node's rectangle; a node without one gets one that fills its parent.
    static UiRect& of(Node& node);
    static UiRect& of(const Component& component);
    /// Null for a node without one.
    static UiRect* on(const Node& node);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const;
    Vec2 anchoredPosition() const;
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 pivot);
    /// Sets both anchors and the pivot to one point, keeping the size.
    void pinTo(Vec2 point);
    void setSizeDelta(Vec2 delta);
    void setAnchoredPosition(Vec2 position);
    void setAnchoredPosition(Axis axis, float position);

    /// Always up to date: a layout that is waiting to run and affects this rectangle runs first.
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    /// The rectangle in the node's own space.
    Rect rect() const;
    /// Keeps the anchors. From now on the length is fixed: it no longer follows the content or a group.
    void setSize(Axis axis, float length);
    void setSize(Vec2 size);
    void setWidth(float width) { setSize(AxisX, width); }
    void setHeight(float height) { setSize(AxisY, height); }
    /// Anchors to one edge of the parent, at a distance from it.
    void setInset(Edge edge, float inset, float length);
    /// The lower left corner's distance from the lower anchor, and the upper right one's from the upper anchor.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsets(Vec2 min, Vec2 max);
    /// Covers the whole parent.
    void fillParent();

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners() const;
    /// The upright box around the world corners.
    Rect worldBounds() const;
    /// Empty when the rectangle is scaled to nothing or seen edge-on.
    std::optional<Vec2> screenToLocal(Vec2 screenPoint) const;
    Vec2 localToScreen(Vec2 localPoint) const;
    bool containsScreenPoint(Vec2 screenPoint) const;

    const RectPlacement& placement() const { return placement_; }
    /// Derives anchors, pivot, position and size from the placement.
    void setPlacement(const RectPlacement& placement);
    /// The parent node's rectangle, or null.
    UiRect* parentRect() const;

    /// The size as it stands, for code that runs inside a layout or a resize.
    Vec2 currentSize() const { return size_; }
    Rect currentRect() const;
    /// For layouts: puts the rectangle at a distance from the parent's left or top edge.
    void placeByLayout(Axis axis, float inset, float length);
    /// For layouts: changes the length without making it a fixed one.
    void resizeByLayout(Axis axis, float length);

    void describe(Fields& f) override;

protected:
    void onCreate() override;
    void onEnable() override;
    void onWorldPlacementKept() override;
    void onParentChanged() override;
    void onChildrenChanged() override;

private:
    friend class Layout;

    Rect parentArea() const;
    Vec2 anchorPoint(const Rect& parentArea) const;
    void adoptNodePosition();
    void refresh();
    void refresh(const Rect& parentArea);
    void announceResize();
    void fixLength(Axis axis);
    void closeGapAbove();

    template <auto Member, auto Parse>
    void readPlacement(std::string_view text);

    RectPlacement placement_;
    Vec2 anchorMin_{0, 0};
    Vec2 anchorMax_{1, 1};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{0, 0};
    Vec2 anchoredPosition_{0, 0};
    Vec2 size_{0, 0};
    /// The pivot that listeners and children last heard of.
    Vec2 announcedPivot_{0.5f, 0.5f};
    /// Where this component last put the node; a difference means that someone has moved the node.
    Vec2 nodePosition_{0, 0};
    const Node* knownParent_ = nullptr;
    bool layoutDirty_ = true;
    bool layoutQueued_ = false;
};

}  // namespace legions
