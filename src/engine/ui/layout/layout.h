#pragma once

#include <optional>

#include "engine/ui/layout/placement.h"

namespace legions {

class Node;
class UiRect;

/// A component whose content has a size of its own: a text, a picture, a group of children.
class LayoutSource {
public:
    /// The length that the content would like; empty for no wish. Widths are final when heights are asked for, so a
    /// text may wrap at `UiRect::currentSize().x`. Call `Layout::markContentDirty` when the answer changes.
    virtual std::optional<float> preferredLength(Axis axis) = 0;

protected:
    ~LayoutSource() = default;
};

/// Marks a component whose node does not grow with its children, such as a scroll view.
class LayoutBarrier {
protected:
    ~LayoutBarrier() = default;
};

/// Runs the layouts. Changes are collected and handled once a frame, or when somebody asks for a size: first all the
/// widths of a tree, then all its heights.
class Layout {
public:
    /// The rectangle's size or place must be worked out again.
    static void markDirty(UiRect& rect);
    /// What the rectangle holds has changed; costs nothing unless a size or place depends on that.
    static void markContentDirty(UiRect& rect);

    /// Lays out the node and its shown descendants now, whether the node is active or not.
    static void rebuild(Node& node);
    /// Runs the waiting layouts that affect this rectangle.
    static void settle(const UiRect& rect);
    /// Runs the waiting layouts of everything that is active.
    static void flush();

    /// The length a rectangle asks of its parent, margins apart: its own when fixed, else that of its content.
    static float desiredLength(UiRect& rect, Axis axis);
    /// The length of what the rectangle holds, whatever its own size is.
    static float contentLength(UiRect& rect, Axis axis);

    /// How many trees have been laid out so far.
    static int rebuildCount();

private:
    static void arrange(UiRect& rect, Axis axis, bool placedByGroup);
};

}  // namespace legions
