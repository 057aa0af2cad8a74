/*
 * Sizes and places rectangles, putting changes off until the layout phase of the frame. markDirty
 * climbs to the highest rectangle the change can affect and queues that one; flush takes the queue
 * in rounds and settles each entry from its ancestors down. A rebuild arranges the whole subtree
 * along X and then along Y, so that heights can depend on finished widths. While it runs, dirty
 * marks are set but nothing is queued.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/object/component.h"
#include "engine/runtime/engine.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/ui_rect.h"

namespace legions {
namespace {

std::vector<Ref<UiRect>> waiting;
bool rebuilding = false;
int rebuilds = 0;

const FrameHook layOut(Phase::Layout, &Layout::flush);

struct RebuildScope {
    RebuildScope() { rebuilding = true; }
    ~RebuildScope() { rebuilding = false; }
};

LayoutGroup* groupOf(const UiRect& rect) {
    auto* group = rect.node().find<LayoutGroup>().get();
    // A disabled group counts as none, so its children place themselves.
    return group && group->enabled() ? group : nullptr;
}

bool isInGroup(const UiRect& rect) {
    const UiRect* parent = rect.parentRect();
    return parent && !rect.placement().overlay && groupOf(*parent);
}

/// Whether a rectangle that no group places takes the length of its content.
bool hugs(const UiRect& rect, Axis axis) {
    const Sizing sizing = rect.placement().length[axis].sizing;
    // With no length given, anchors that coincide leave the rectangle unstretched on that axis, so
    // its content decides.
    return sizing == Sizing::Hug || (sizing == Sizing::Unset && rect.anchorMin()[axis] == rect.anchorMax()[axis]);
}

/// Whether a change inside the rectangle can move or resize anything.
bool dependsOnContent(const UiRect& rect) {
    if (groupOf(rect) || hugs(rect, AxisX) || hugs(rect, AxisY)) return true;
    const auto& length = rect.placement().length;
    // A rectangle fixed both ways shuts changes in. Otherwise its parent is asked in turn, until
    // an overlay or a layout barrier ends the search.
    if (length[AxisX].sizing == Sizing::Fixed && length[AxisY].sizing == Sizing::Fixed) return false;
    const UiRect* parent = rect.parentRect();
    return parent && !rect.placement().overlay && !rect.node().find<LayoutBarrier>().get() && dependsOnContent(*parent);
}

/// Children that no group arranges lie on top of each other: the largest counts.
std::optional<float> largestChild(UiRect& rect, Axis axis) {
    std::optional<float> largest;
    for (Node* child : rect.node().children()) {
        auto* childRect = UiRect::on(*child);
        if (!childRect || !child->activeSelf() || childRect->placement().overlay) continue;
        // Margins count too: a child of 80 with 10 on either side asks for 100.
        const float length = Layout::desiredLength(*childRect, axis) + childRect->placement().margin.total(axis);
        largest = std::max(largest.value_or(0.0f), length);
    }
    return largest;
}

}  // namespace

void Layout::markDirty(UiRect& rect) {
    rect.layoutDirty_ = true;
    if (rebuilding) return;
    UiRect* top = &rect;
    for (UiRect* parent = top->parentRect(); parent && !top->placement().overlay && dependsOnContent(*parent);
         parent = top->parentRect()) {
        top = parent;
        // The rectangles passed on the way are marked as well, although only the topmost is
        // queued.
        top->layoutDirty_ = true;
    }
    // An inactive top keeps its mark but does not enter the queue; the flag prevents a second
    // entry.
    if (top->node().activeInTree() && !std::exchange(top->layoutQueued_, true)) waiting.emplace_back(top);
}

void Layout::markContentDirty(UiRect& rect) {
    if (dependsOnContent(rect)) markDirty(rect);
}

void Layout::rebuild(Node& node) {
    if (rebuilding) return;
    UiRect& rect = UiRect::of(node);
    const Vec2 before = rect.currentSize();
    const bool inGroup = node.activeSelf() && isInGroup(rect);
    {
        const RebuildScope scope;
        ++rebuilds;
        rect.refresh();
        arrange(rect, AxisX, inGroup);
        arrange(rect, AxisY, inGroup);
    }
    // Done after the scope has closed, since a mark made during a rebuild would not be queued.
    UiRect* parent = rect.parentRect();
    if (parent && node.activeSelf() && !rect.placement().overlay && rect.currentSize() != before) {
        markContentDirty(*parent);
    }
}

void Layout::settle(const UiRect& rect) {
    if (rebuilding) return;
    // Ancestors come first: arranging one also arranges this rectangle and clears its mark, which
    // then saves the second rebuild.
    if (const UiRect* parent = rect.parentRect()) settle(*parent);
    if (rect.layoutDirty_) rebuild(rect.node());
}

void Layout::flush() {
    // A layout may ask for another; the bound keeps two that contradict each other from hanging the frame.
    constexpr int maxRounds = 8;
    for (int round = 0; round < maxRounds && !waiting.empty() && !rebuilding; ++round) {
        const auto batch = std::exchange(waiting, {});
        for (const Ref<UiRect>& rect : batch) {
            // All flags are cleared before any rebuild, so that a rectangle can be queued again
            // for the next round.
            if (rect) rect->layoutQueued_ = false;
        }
        for (const Ref<UiRect>& rect : batch) {
            if (rect && rect->layoutDirty_ && rect->node().activeInTree()) settle(*rect);
        }
    }
}

float Layout::desiredLength(UiRect& rect, Axis axis) {
    const RectPlacement& placement = rect.placement();
    if (placement.length[axis].sizing == Sizing::Fixed) return rect.currentSize()[axis];
    // The minimum is applied last and wins: content of 300 with a maximum of 200 and a minimum of
    // 250 gives 250.
    return std::max(std::min(contentLength(rect, axis), placement.maxSize[axis]), placement.minSize[axis]);
}

float Layout::contentLength(UiRect& rect, Axis axis) {
    if (LayoutGroup* group = groupOf(rect)) return group->preferredLength(axis);
    // Behind a barrier the children do not count, but the node's own layout sources still do.
    float length = rect.node().find<LayoutBarrier>().get() ? 0.0f : largestChild(rect, axis).value_or(0.0f);
    for (const auto& source : rect.node().findAll<LayoutSource>()) {
        length = std::max(length, source->preferredLength(axis).value_or(0.0f));
    }
    return length;
}

int Layout::rebuildCount() {
    return rebuilds;
}

void Layout::arrange(UiRect& rect, Axis axis, bool placedByGroup) {
    // The rectangle's own length must stand before its group divides it among the children. One
    // placed by a group keeps the length it was given.
    if (!placedByGroup && hugs(rect, axis)) rect.resizeByLayout(axis, desiredLength(rect, axis));
    LayoutGroup* group = groupOf(rect);
    if (group) group->arrange(axis);
    for (Node* child : rect.node().children()) {
        auto* childRect = UiRect::on(*child);
        if (childRect && child->activeSelf()) arrange(*childRect, axis, group && !childRect->placement().overlay);
    }
    // The mark goes only after the second pass, when both axes are done.
    if (axis == AxisY) rect.layoutDirty_ = false;
}

}  // namespace legions
