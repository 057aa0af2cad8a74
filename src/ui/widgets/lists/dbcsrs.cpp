/*
 * Shows a long list of items of differing length with a limited number of views. `AddCell` has the
 * handler fill a view, measures it and stores the length; positions, content size and the first
 * item shown are all worked out from these lengths. Scrolling leads to `ProcessSwap`, which pools
 * the views of items that leave the window and asks the handler for those that enter. `Initialize`
 * has to come before the first `AddCell`, which needs the handler.
 */
#include "ui/widgets/lists/dbcsrs.h"

#include <algorithm>

#include "base/log.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_tweens.h"
#include "ui/widgets/lists/cells.h"

namespace legions {

void DBCSRS::Initialize(IDBCSRSHandler& handler, ScrollerMovement movement) {
    handler_ = &handler;
    movement_ = movement;
    SetDefaultTotalSize();
}

void DBCSRS::AddCell(int index) {
    // Only the first `MaxShowCount` items get a lasting view here. A later one is filled for its
    // length alone and its view goes straight to the pool, where the next item can take it.
    const bool shown = index < MaxShowCount;
    DBCSRSCV& view = handler_->GetCellView(index, !shown);
    view.node().setParent(TempContainer ? TempContainer.get() : &container().node());
    const float length = measure(view);
    if (shown) {
        show(view, index);
        window_.count = static_cast<int>(activeCellViews_.size());
    } else {
        RecycleCell(view);
    }
    totalSize_ += length + Spacing;
    // The total counts a spacing after each item, so the last one is taken off: padding 10,
    // lengths 50 and 30 and spacing 5 give a total of 100 and a content of 95.
    container().setSize(axis(), totalSize_ - Spacing);
    sizes_.push_back(length);
}

float DBCSRS::measure(DBCSRSCV& view) const {
    // A view of a fixed length along the list needs no layout to be measured, which spares a long list of such views
    // a layout for each.
    const Length& along = view.rectTrans().placement().length[axis()];
    if (along.sizing == Sizing::Fixed) return along.value;
    Layout::settle(view.rectTrans());
    Layout::rebuild(view.node());
    return view.size()[axis()];
}

void DBCSRS::DelCell(int index) {
    // An index out of range throws here, before anything has changed. The handler must have
    // removed its own item already, since it is asked below for items by their new indices.
    totalSize_ -= sizes_.at(static_cast<size_t>(index)) + Spacing;
    sizes_.erase(sizes_.begin() + index);
    // All views are given back, because each item after the deleted one has moved up by one index.
    RecycleAll();
    // Resized before the start is worked out, as the vertical scroll distance is read from the
    // content's rectangle.
    container().setSize(axis(), totalSize_ - Spacing);
    window_ = {CalcStartIndex(), std::min(MaxShowCount, Count())};
    for (int i = window_.start; window_.contains(i); ++i) show(handler_->GetCellView(i, false), i);
}

void DBCSRS::ResetToDefault() {
    RecycleAll();
    sizes_.clear();
    SetDefaultTotalSize();
    window_ = {};
    container().setSize(axis(), totalSize_);
}

void DBCSRS::Location(int index, bool animate) {
    const float range = std::max(container().width() - UiRect::of(*this).width(), 0.0f);
    // The target stays within the scrollable range: with a content of 1000 and a list of 400, an
    // item at 750 scrolls to 600. An index past the end means the last item.
    const float x = std::clamp(offsetOf(std::min(index, Count() - 1)) + Padding.left, 0.0f, range);
    const Vec2 target(-x, container().anchoredPosition().y);
    if (animate) {
        tweenAnchoredPosition(container(), target, 0.2f);
    } else {
        container().setAnchoredPosition(target);
        ProcessSwap();
    }
}

void DBCSRS::ProcessSwap() {
    // With no more items than views, all of them are shown already and nothing needs to be
    // swapped.
    if (activeCellViews_.empty() || MaxShowCount >= Count()) return;
    window_.moveTo({CalcStartIndex(), MaxShowCount}, [this](int from, int to) { ChangeToIndex(from, to); });
}

ScrollView& DBCSRS::scrollRect() const {
    return node().get<ScrollView>();
}

UiRect& DBCSRS::container() const {
    return scrollRect().content();
}

void DBCSRS::onCreate() {
    scrollRect().onValueChanged.subscribe(this, &DBCSRS::ProcessSwap);
}

DBCSRSCV& DBCSRS::takeView(DBCSRSCV& viewTemplate) {
    // Takes the oldest pooled view of the same `Identifier`, skipping views that have been
    // destroyed meanwhile.
    const auto pooled = std::ranges::find_if(recycledCellViews_, [&](const Ref<DBCSRSCV>& view) {
        return view && view->Identifier == viewTemplate.Identifier;
    });
    if (pooled != recycledCellViews_.end()) {
        DBCSRSCV& view = **pooled;
        recycledCellViews_.erase(pooled);
        view.node().setParent(&container().node());
        return view;
    }
    DBCSRSCV& view = addCell(container().node(), viewTemplate);
    RectPlacement placement = view.rectTrans().placement();
    // Anchor and pivot both sit at the start of the list, its top or left edge, which is where
    // `SetPosByIndex` counts from. Pooled views keep this from when they were copied.
    placement.at = placement.pivot = axis() == AxisY ? Vec2(0.5f, 1) : Vec2(0, 0.5f);
    // A view without a size across the list is as broad as the list.
    Length& across = placement.length[axis() == AxisY ? AxisX : AxisY];
    if (across.sizing == Sizing::Unset) across = {Sizing::Fill, 1};
    view.rectTrans().setPlacement(placement);
    return view;
}

void DBCSRS::SetDefaultTotalSize() {
    totalSize_ = Padding.total(axis());
}

void DBCSRS::show(DBCSRSCV& view, int index) {
    view.node().setParent(&container().node());
    SetPosByIndex(view, index);
    view.index = index;
    // Views are appended in the order they are shown, which after scrolling back is not the order
    // of their indices; look one up by its `index`.
    activeCellViews_.emplace_back(&view);
}

void DBCSRS::SetPosByIndex(DBCSRSCV& view, int index) const {
    // An index equal to `Count()` is valid: `AddCell` places a new view before it stores the
    // length, and the offset needs only the lengths before it.
    if (index > Count()) {
        logError("error:1 size.Count={0} index={1}", Count(), index);
        return;
    }
    const float offset = offsetOf(index);
    view.rectTrans().setAnchoredPosition(axis() == AxisY ? Vec2(Padding.left, -(offset + Padding.top))
                                                         : Vec2(offset + Padding.left, Padding.top));
}

float DBCSRS::offsetOf(int index) const {
    float offset = 0;
    // Leaves out the padding, which the callers add. Lengths 50 and 30 with spacing 5 put item 2
    // at 90.
    for (int i = 0; i < index; ++i) offset += sizes_[static_cast<size_t>(i)] + Spacing;
    return offset;
}

void DBCSRS::RecycleCell(DBCSRSCV& view) {
    if (!recycledCellContainer_) {
        recycledCellContainer_ = &Node::create("RecycledCellsContainer", &node());
        // The pool's node is inactive, which hides the views in it without touching their own
        // active flags.
        recycledCellContainer_->setActive(false);
    }
    view.node().setParent(recycledCellContainer_.get());
    recycledCellViews_.emplace_back(&view);
}

void DBCSRS::RecycleAll() {
    for (const Ref<DBCSRSCV>& view : std::exchange(activeCellViews_, {})) RecycleCell(*view);
}

int DBCSRS::CalcStartIndex() {
    float distance = scrolledDistance();
    size_t index = 0;
    // Takes off whole items while the distance covers them: at 60 with lengths 50 and 30 and
    // spacing 5, 5 is left and item 1 is the first. A negative distance, before the start, gives
    // 0.
    for (; index < sizes_.size() && distance >= sizes_[index]; ++index) distance -= sizes_[index] + Spacing;
    orignStartIndex_ = static_cast<int>(index);
    // The window stops early enough to stay full: of 20 items with 12 views it starts at 8 at the
    // latest, while `orignStartIndex_` keeps the unclamped item.
    return std::clamp(orignStartIndex_, 0, std::max(Count() - MaxShowCount, 0));
}

float DBCSRS::scrolledDistance() const {
    if (axis() == AxisX) return -container().anchoredPosition().x - Padding.left;
    // A vertical list compares the upper edges of content and viewport; the distance grows as the
    // content moves up.
    const float contentTop = container().node().localPosition().y + container().rect().yMax();
    return contentTop - scrollRect().viewport().rect().yMax() - Padding.top;
}

void DBCSRS::ChangeToIndex(int from, int to) {
    const auto leaving =
        std::ranges::find_if(activeCellViews_, [from](const Ref<DBCSRSCV>& view) { return view->index == from; });
    if (leaving != activeCellViews_.end()) {
        // Recycled before the handler is asked for the new item, so that this view can be used
        // again at once instead of a new copy being made.
        RecycleCell(**leaving);
        activeCellViews_.erase(leaving);
    }
    show(handler_->GetCellView(to, false), to);
}

void DBCSRSCV::describe(Fields& f) {
    f.needs<UiRect>();
    f.field("Identifier", Identifier);
}

void DBCSRS::describe(Fields& f) {
    f.needs<ScrollView>();
    f.field("Padding", Padding);
    f.field("MaxShowCount", MaxShowCount);
    f.field("Spacing", Spacing);
    f.optional("TempContainer", TempContainer);
}

LEGIONS_COMPONENT(DBCSRSCV);
LEGIONS_COMPONENT(DBCSRS);

}  // namespace legions
