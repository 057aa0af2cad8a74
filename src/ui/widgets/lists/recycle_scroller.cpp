/*
 * Shows a long list through a small set of cells that are moved and refilled as the content
 * scrolls. Initialize must come before Reload, which measures the layout on its first run, fills a
 * window of consecutive items and sizes the content to the full list. After that OnScroll turns
 * the content's position into a first line and moves the window there, so that cells whose items
 * left it take the items that entered. The layout measured in Init is kept for good, except that
 * lines_ can grow.
 */
#include "ui/widgets/lists/recycle_scroller.h"

#include <algorithm>

#include "base/log.h"
#include "base/math/rounding.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_group.h"
#include "resources/caches/go_cacher.h"

namespace legions {

void RecycleScroller::Initialize(DataAdapterHandler handler, Node& cellTemplate) {
    onDataAdapter_ = std::move(handler);
    prefab_ = &cellTemplate;
    InitMisc();
}

void RecycleScroller::Initialize(DataAdapterHandler handler, Node& cellTemplate, GOCacheType pool) {
    Initialize(std::move(handler), cellTemplate);
    pool_ = GOCacher::GetCacher(pool);
}

void RecycleScroller::Reload(int itemCount) {
    const bool staysPut = window_.count < itemCount_ && window_.count < itemCount;
    // Uses the old count and window, so it must run before itemCount_ changes. With 12 cells
    // starting at item 40, a reload to 45 items starts at 33.
    const int offset = staysPut ? std::min(itemCount - window_.count, window_.start) : 0;
    itemCount_ = std::max(itemCount, 0);
    if (const auto group = ContainerRect().node().find<LayoutGroup>()) group->setEnabled(false);
    // Runs before InitContainer because its call to Init sets the itemSize_ and perLine_ that size
    // the content.
    InitChildren(offset);
    InitContainer();
    OnScroll();
}

void RecycleScroller::Clear(bool hideAllChildren) {
    // Makes OnScroll do nothing until InitChildren fills the cells again.
    cleared_ = true;
    if (!hideAllChildren) return;
    for (const ScrollerCell& cell : cells_) cell.object().setActive(false);
}

void RecycleScroller::Location(int index) {
    if (movement_ == ScrollerMovement::Vertical) {
        UiRect& content = ContainerRect();
        const float abovePivot = content.sizeDelta().y * (1 - content.pivot().y);
        content.setAnchoredPosition(AxisY, Index2Position(index).y - abovePivot - Padding.top);
        Scroller().stopMovement();
    }
    OnScroll();
}

ScrollView& RecycleScroller::Scroller() const {
    return node().get<ScrollView>();
}

void RecycleScroller::onDestroy() {
    if (!pool_) return;
    // The list is emptied as it is walked, so no cell handed back to the pool stays referenced
    // here.
    for (const ScrollerCell& cell : std::exchange(cells_, {})) {
        if (cell.RectTrans) pool_->Release(&cell.object());
    }
}

void RecycleScroller::InitMisc() {
    movement_ = Scroller().vertical() ? ScrollerMovement::Vertical : ScrollerMovement::Horizontal;
    Scroller().onValueChanged.unsubscribe(this);
    Scroller().onValueChanged.subscribe(this, &RecycleScroller::OnScroll);
}

void RecycleScroller::Init() {
    if (std::exchange(inited_, true)) return;
    ContainerRect().pinTo({0, 1});
    ContainerRect().setAnchoredPosition({0, 0});
    deriveCellSize();
    // The floor of 1 keeps the divisions by the pitch valid when a cell has no size.
    itemSize_ = glm::max(CellSize + Spacing, 1.0f);
    const Vec2 view = UiRect::of(*this).size();
    const Axis across = axis() == AxisY ? AxisX : AxisY;
    const int fitting = floorToInt((view[across] - Padding.leading(across) + Spacing[across]) / itemSize_[across]);
    perLine_ = std::max(ConstraintCount > 0 ? ConstraintCount : fitting, 1);

    const float length = view[axis()];
    const float pitch = itemSize_[axis()];
    const float partialLine = length - std::floor(length / pitch) * pitch - 2 * Spacing[axis()];
    // A view of 250 with cells of 100 and gaps of 10 gives ceil(260 / 110) = 3. The remainder, 250
    // - 220 - 20 = 10, is more than 1, so a fourth line is added, since both edges can cut through
    // a line at once.
    lines_ = std::max(ceilToInt((length + Spacing[axis()]) / pitch), 1) + (partialLine > 1 ? 1 : 0);
}

void RecycleScroller::deriveCellSize() {
    UiRect& cell = UiRect::of(*prefab_);
    for (const Axis side : {AxisX, AxisY}) {
        if (CellSize[side] > 0) continue;
        const Sizing sizing = cell.placement().length[side].sizing;
        if (side == axis() || sizing == Sizing::Fixed || sizing == Sizing::Hug) {
            CellSize[side] = Layout::desiredLength(cell, side);
        } else {
            const auto count = static_cast<float>(std::max(ConstraintCount, 1));
            // Three columns with gaps of 10 in a view of 320 get 330 / 3 - 10 = 100 each.
            CellSize[side] =
                (UiRect::of(*this).size()[side] - Padding.total(side) + Spacing[side]) / count - Spacing[side];
        }
    }
}

void RecycleScroller::InitChildren(int offset) {
    Init();
    cleared_ = false;
    const int count = std::min(lines_ * perLine_, itemCount_);
    window_ = {std::min(offset, itemCount_ - count), count};
    for (int i = 0; i < count; ++i) GetCell(window_.start + i, static_cast<size_t>(i));
    // Spare cells are hidden and kept for a longer list. They exist only while every item has a
    // cell, when OnScroll returns early, so ChangeToIndex never meets their outdated Index.
    for (auto i = static_cast<size_t>(count); i < cells_.size(); ++i) cells_[i].object().setActive(false);
}

void RecycleScroller::GetCell(int index, size_t position) {
    if (position == cells_.size()) cells_.push_back({index, &UiRect::of(CreatePrefab())});
    cells_[position].Index = index;
    UiRect& cell = *cells_[position].RectTrans;
    cell.setPivot(Vec2(0.5f));
    SetPositionByIndex(cell, index);
    cell.node().setActive(true);
    guarded("filling a list cell", [&] { onDataAdapter_(cell.node(), index); });
}

Node& RecycleScroller::CreatePrefab() {
    if (!pool_) return prefab_->copy(&ContainerRect().node());
    Node& cell = pool_->Get();
    cell.setParent(&ContainerRect().node());
    return cell;
}

void RecycleScroller::InitContainer() {
    const Axis across = axis() == AxisY ? AxisX : AxisY;
    Vec2 size(Padding.left, std::abs(Padding.top));
    size[axis()] += itemSize_[axis()] * static_cast<float>((itemCount_ + perLine_ - 1) / perLine_);
    // The gap after the last cell is taken off across the list, while the line count along it
    // keeps its last gap.
    size[across] += itemSize_[across] * static_cast<float>(perLine_) - Spacing[across];
    ContainerRect().setSize(size);
}

void RecycleScroller::OnScroll() {
    if (cleared_ || window_.count == 0 || window_.count == itemCount_) return;
    const Vec2 position = ContainerRect().anchoredPosition();
    // Content moves up, to a positive y, in a vertical list and left, to a negative x, in a
    // horizontal one.
    const float scrolled = (axis() == AxisY ? position.y : -position.x) - Padding.leading(axis());
    const int firstLine = std::clamp(floorToInt(scrolled / itemSize_[axis()]), 0, itemCount_ / perLine_);
    if (widenWindow(firstLine, scrolled)) return;
    // Near the end the window stops short so that it stays full: 50 items with 12 cells start at
    // 38 at most.
    const int start = std::min(firstLine * perLine_, itemCount_ - window_.count);
    window_.moveTo({start, window_.count}, [this](int from, int to) { ChangeToIndex(from, to); });
}

/// A view that holds a whole number of lines shows one more while it stands between two, and a view may grow.
bool RecycleScroller::widenWindow(int firstLine, float scrolled) {
    const int lastLine = (itemCount_ - 1) / perLine_;
    const int endLine = ceilToInt((scrolled + UiRect::of(*this).size()[axis()] - 0.5f) / itemSize_[axis()]);
    const int needed = std::min(endLine, lastLine + 1) - firstLine;
    if (needed <= lines_) return false;
    lines_ = needed;
    InitChildren(firstLine * perLine_);
    return true;
}

void RecycleScroller::ChangeToIndex(int from, int to) {
    // Reused cells leave cells_ out of item order, so the cell is looked up by its Index and not
    // by position.
    const auto cell = std::ranges::find(cells_, from, &ScrollerCell::Index);
    if (cell == cells_.end() || !cell->RectTrans) {
        logError("cell is null count:{0} from:{1} to:{2}", itemCount_, from, to);
        return;
    }
    cell->Index = to;
    SetPositionByIndex(*cell->RectTrans, to);
    guarded("filling a list cell", [&] { onDataAdapter_(cell->object(), to); });
}

Vec2 RecycleScroller::Index2Position(int index) const {
    const int line = index / perLine_;
    const int place = index % perLine_;
    if (axis() == AxisY) return itemSize_ * Vec2(place, line) + Vec2(Padding.left, Padding.top);
    return itemSize_ * Vec2(line, place) + Vec2(Padding.left, 0);
}

void RecycleScroller::SetPositionByIndex(UiRect& cell, int index) const {
    const Vec2 position = Index2Position(index);
    cell.setInset(UiRect::Edge::Left, position.x, CellSize.x);
    cell.setInset(UiRect::Edge::Top, position.y, CellSize.y);
}

UiRect& RecycleScroller::ContainerRect() const {
    return Scroller().content();
}

void RecycleScroller::describe(Fields& f) {
    f.needs<ScrollView>();
    f.field("Padding", Padding);
    f.field("CellSize", CellSize);
    f.field("Spacing", Spacing);
    f.field("ConstraintCount", ConstraintCount);
}

LEGIONS_COMPONENT(RecycleScroller);

}  // namespace legions
