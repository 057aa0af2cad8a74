#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/math/vectors.h"
#include "engine/object/component.h"

namespace legions {

/// The top of a tree of graphics. A disabled canvas neither draws nor takes taps; its nodes still update.
///
/// A canvas with no canvas above it is a root. A root on the screen covers it, scaled so that the design size fits.
/// A nested canvas is drawn in its place in the tree, unless it has a sorting order of its own.
class Canvas final : public Component {
public:
    LEGIONS_MEMBER_ENUM(Space, int, Screen, World);

    /// How the camera that shows the world canvases sees them.
    struct WorldView {
        /// The origin and direction of the ray through a screen point.
        std::function<std::pair<Vec3, Vec3>(Vec2)> ray;
        std::function<Vec2(Vec3)> toScreen;
    };

    /// Higher orders are drawn later and get taps first.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    void setSortsAlone(bool alone) { sortsAlone_ = alone; }
    Space space() const { return space_; }
    void setSpace(Space space);
    bool takesTaps() const { return takesTaps_; }
    void setTakesTaps(bool takes) { takesTaps_ = takes; }

    bool isRoot() const;
    Canvas& root();
    /// Whether it is drawn by its own sorting order, not as part of a canvas above.
    bool isLayer() const { return sortsAlone_ || isRoot(); }
    /// Screen pixels for each unit.
    float scaleFactor();
    /// Whether it draws: it and every canvas above it are enabled.
    bool isShown() const;
    /// The canvas that the node is drawn with, by its own sorting order: a window's, a scene's, the guide's. Null off
    /// every canvas.
    static const Canvas* layerOf(const Node& node);

    /// The active and enabled layers, back to front: world canvases, then screen canvases by sorting order.
    static std::vector<Canvas*> layers();
    /// Every canvas on an active node, enabled or not.
    static std::vector<Canvas*> all();
    static void refitAll();

    static void setWorldView(WorldView view);
    /// The ray through a screen point, as the canvas of this node is seen.
    static std::pair<Vec3, Vec3> screenRay(Node& node, Vec2 screenPoint);
    static Vec2 worldToScreen(Node& node, Vec3 worldPoint);

    void describe(Fields& f) override;

protected:
    void onEnable() override;
    void onParentChanged() override;

private:
    Canvas* canvasAbove() const;
    void fit();

    int sortingOrder_ = 0;
    bool sortsAlone_ = false;
    bool takesTaps_ = true;
    bool coversScreen_ = false;
    Space space_ = Space::Screen;
};

}  // namespace legions
