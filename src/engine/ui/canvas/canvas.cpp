/*
 * Keeps a list of the canvases that have been enabled, and derives from it which are drawn and in
 * what order. A canvas finds its root by climbing the tree, and the root's space decides between
 * screen and world for all below it. fit() gives a screen root its size, scale and position, and
 * runs again when the canvas is enabled, moved to another parent or given another space. Dead
 * entries are dropped from the list whenever it is read through all() or a canvas is enabled.
 */
#include "engine/ui/canvas/canvas.h"

#include <algorithm>

#include "base/containers/sort.h"
#include "engine/object/component.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen.h"

namespace legions {
namespace {

/// In the order in which they were first enabled, which settles equal sorting orders.
std::vector<Ref<Canvas>> known;

Canvas::WorldView& worldView() {
    static Canvas::WorldView view;
    return view;
}

bool isSeenByCamera(Node& node) {
    auto* canvas = node.findUp<Canvas>().get();
    return canvas && canvas->root().space() == Canvas::Space::World;
}

}  // namespace

void Canvas::setSpace(Space space) {
    space_ = space;
    fit();
}

const Canvas* Canvas::layerOf(const Node& node) {
    for (Ref<Canvas> canvas = node.findUp<Canvas>(); canvas;) {
        // A nested canvas without an order of its own is passed over, and the search goes on from
        // its parent.
        if (canvas->isLayer()) return canvas.get();
        const Node* above = canvas->node().parent();
        canvas = above ? above->findUp<Canvas>() : nullptr;
    }
    return nullptr;
}

bool Canvas::isRoot() const {
    return !canvasAbove();
}

Canvas& Canvas::root() {
    Canvas* above = canvasAbove();
    return above ? above->root() : *this;
}

float Canvas::scaleFactor() {
    return root().space_ == Space::Screen ? Screen::scale() : 1.0f;
}

std::vector<Canvas*> Canvas::layers() {
    auto layers = all();
    std::erase_if(layers, [](const Canvas* canvas) { return !canvas->isLayer() || !canvas->isShown(); });
    const auto rank = [](Canvas* canvas) {
        // False sorts before true, so a world canvas of order 50 still comes before a screen
        // canvas of order 0.
        return std::pair(canvas->root().space_ == Space::Screen, canvas->sortingOrder_);
    };
    stableSort(layers, [&](Canvas* a, Canvas* b) { return rank(a) < rank(b); });
    return layers;
}

std::vector<Canvas*> Canvas::all() {
    std::erase_if(known, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::vector<Canvas*> active;
    for (const Ref<Canvas>& canvas : known) {
        if (canvas->node().activeInTree()) active.push_back(canvas.get());
    }
    return active;
}

void Canvas::refitAll() {
    for (Canvas* canvas : all()) canvas->fit();
}

void Canvas::setWorldView(WorldView view) {
    worldView() = std::move(view);
}

std::pair<Vec3, Vec3> Canvas::screenRay(Node& node, Vec2 screenPoint) {
    if (worldView().ray && isSeenByCamera(node)) return worldView().ray(screenPoint);
    // Off the world canvases a screen point is its own world point, at depth 0, and the ray runs
    // straight along z.
    return {Vec3(screenPoint, 0), Vec3(0, 0, 1)};
}

Vec2 Canvas::worldToScreen(Node& node, Vec3 worldPoint) {
    return worldView().toScreen && isSeenByCamera(node) ? worldView().toScreen(worldPoint) : Vec2(worldPoint);
}

void Canvas::onEnable() {
    // Pruned here too, or a program that never draws would keep a dead entry for each canvas that it ever made.
    std::erase_if(known, [](const Ref<Canvas>& canvas) { return !canvas; });
    // A canvas that is enabled again keeps its old place, so ties in layers() do not change order.
    if (std::ranges::none_of(known, [this](const Ref<Canvas>& canvas) { return canvas.get() == this; })) {
        known.emplace_back(this);
    }
    fit();
}

void Canvas::onParentChanged() {
    fit();
}

Canvas* Canvas::canvasAbove() const {
    Node* parent = node().parent();
    return parent ? parent->findUp<Canvas>().get() : nullptr;
}

bool Canvas::isShown() const {
    const Canvas* above = canvasAbove();
    return enabled() && (!above || above->isShown());
}

void Canvas::fit() {
    UiRect& rect = UiRect::of(*this);
    // A copy that is still inactive may yet be put under another canvas.
    if (!node().activeInTree()) return;
    if (space_ != Space::Screen || !isRoot()) {
        // Undoes the placement only if fit() made it, so a canvas that never covered the screen
        // keeps its own rectangle and scale.
        if (!std::exchange(coversScreen_, false)) return;
        rect.fillParent();
        node().setLocalScale(Vec3(1));
        return;
    }
    coversScreen_ = true;
    const float scale = Screen::scale();
    rect.pinTo(Vec2(0.5f));
    // A screen of 1920 by 1080 at scale 1.5 gives 1280 by 720 units, which the node's scale brings
    // back to the full screen, centred on 960, 540.
    rect.setSize(Screen::size() / scale);
    node().setLocalScale(Vec3(scale));
    node().setPosition(Vec3(Screen::size() / 2.0f, 0));
}

void Canvas::describe(Fields& f) {
    f.needs<UiRect>();
    f.field("sortingOrder", sortingOrder_);
    f.field("sortsAlone", sortsAlone_);
    f.field("takesTaps", takesTaps_);
    f.field("space", space_);
    // A copy placed under another canvas needs this flag for fit() to undo the screen placement.
    f.copied(coversScreen_);
}

LEGIONS_COMPONENT(Canvas);

}  // namespace legions
