#pragma once

#include <vector>

#include "engine/math/vectors.h"
#include "engine/object/component.h"

namespace legions {

/// An enabled component of this kind has a say in whether a point hits the graphics at and under its node.
class HitFilter {
public:
    virtual bool acceptsHit(Vec2 screenPoint) = 0;

protected:
    ~HitFilter() = default;
};

/// A cover that takes every touch on its area and hands some on to a node under it, as a guide's lock screen does
/// through the hole over its target. What plays the game by taps asks it whether a tap at the point reaches that node.
class TapPassage {
public:
    virtual bool passesTap(Vec2 screenPoint, Node& target) = 0;

protected:
    ~TapPassage() = default;
};

/// The node of the frontmost graphic that takes a tap at the point; null when the tap passes the interface.
Node* hitTest(Vec2 screenPoint);
/// All such nodes, front to back.
std::vector<Node*> hitTestAll(Vec2 screenPoint);

/// A polygon in its node's own space.
class PolygonArea final : public Component, public HitFilter {
public:
    void setPoints(std::vector<Vec2> points) { points_ = std::move(points); }
    bool contains(Vec2 screenPoint) const;
    bool acceptsHit(Vec2 screenPoint) override { return !filtersTaps_ || contains(screenPoint); }

    void describe(Fields& f) override;

private:
    std::vector<Vec2> points_;
    /// Taps outside the polygon fall through.
    bool filtersTaps_ = false;
};

}  // namespace legions
