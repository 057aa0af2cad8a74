#pragma once

#include "engine/input/pointer_events.h"
#include "engine/ui/layout/placement.h"

namespace legions {

class Button;
class ScrollView;

/// Turns the scroll view on its node, whose content is a grid of equal cells, by whole pages: with two arrows, which
/// show only where there is more to see, and by drags.
class UIPage final : public Component, public DragHandler {
public:
    /// True while a page is turning; windows ignore taps on the cells then.
    bool Scrolling() const { return scrolling_; }
    /// Towards the normalized position 0: down, or to the left.
    void NextPage() { turn(false); }
    /// Towards 1.
    void PriorPage() { turn(true); }
    void ScrollPage(float to);
    /// The cells of one page.
    int getPageNum() const;

    void onDragBegin(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    /// The scroll view decides that.
    bool wantsDrag(Vec2) const override { return false; }

    void describe(Fields& f) override;

private:
    void onCreate() override;
    void onStart() override;
    void lateUpdate() override;
    void setUpArrow(const Ref<Node>& arrow, bool towardsOne, float bobTo);
    void turn(bool towardsOne);
    float position() const;
    float pitch() const;
    ScrollView& view() const;

    Ref<Node> btnPrior;
    Ref<Node> btnNext;
    bool needArrowTween = false;
    /// The arrows show only with more cells than this.
    int OnePageNum = 0;
    bool isLerp = true;
    /// The pitch of a cell; by default that of the content's grid.
    Vec2 cellSize{0, 0};
    /// From this fraction of a cell on, a position counts as the next cell.
    float surpassScale = 0.7f;
    /// A drag longer than `RelocatePassDis` pixels turns the page; a shorter one snaps back.
    bool AutoRelocate = false;
    float RelocatePassDis = 100;
    /// A page is the visible length, whatever the cells are.
    bool IgnoreCellMode = false;
    bool IsButtonCanClick = true;

    bool scrolling_ = false;
    Axis axis_ = AxisY;
    Vec2 defaultPos_{0, 0};
    Vec2 startPos_{0, 0};
    float startNormalizePos_ = 0;
};

}  // namespace legions
