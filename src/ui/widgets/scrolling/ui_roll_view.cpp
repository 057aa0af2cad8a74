/*
 * Builds a row of cells with an empty one at each end, so that the first and last real cells can
 * also reach the centre. Scrolling resizes the cells by their distance from it. A drag sets
 * isScrolling_; once it is released, update() steers towards the chosen cell in each frame until
 * the position stands still, then reports the end. Cell indices count the empty cell at the start,
 * while the handlers get data indices, one lower.
 */
#include "ui/widgets/scrolling/ui_roll_view.h"

#include <algorithm>

#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/ui_tweens.h"
#include "ui/widgets/lists/cells.h"

namespace legions {

void UIRollView_Cell::InitScrollRectParams(int cellIndex, Node& view, float scaleUint, float centerScale) {
    index = cellIndex;
    view_ = view;
    scaleUint_ = scaleUint;
    centerScale_ = centerScale;
}

/// Measured in the view's own units, as the pitch is, so that the screen's size does not matter.
void UIRollView_Cell::rescale() {
    distance = std::abs(view_->toLocal(node().position()).x - UiRect::of(*view_).rect().center().x);
    // Falls in a straight line and stops at 0, so that far cells never get a negative scale.
    const float scale = std::max(0.0f, centerScale_ - distance * scaleUint_);
    node().setLocalScale(Vec3(scale));
    AlphaGroup::of(node()).setAlpha(scale);
}

std::vector<Ref<Node>> UIRollView::Init(int cellCount, Handlers handlers, int defaultCellIndex) {
    handlers_ = std::move(handlers);
    clearCells(m_Grid->node(), *m_Prefab);
    list_cell.clear();
    std::vector<Ref<Node>> realCells;
    // Three data cells make five entries: 0 and 4 are empty, and 1 to 3 carry data 0 to 2.
    for (int index = 0; index <= cellCount + 1; ++index) {
        const bool isEnd = index == 0 || index > cellCount;
        Node& cell = isEnd ? AddEmptyCell() : *realCells.emplace_back(addCell(m_Grid->node(), *m_Prefab));
        if (!isEnd && handlers_.InitCell) handlers_.InitCell(cell, index - 1);
        list_cell.emplace_back(cell.getOrAdd<UIRollView_Cell>());
    }
    // Chosen so that the scale is exactly 1 at half a pitch from the centre: with 1.2 and a pitch
    // of 200 it loses 0.002 per unit, which gives 1 at 100 and 0.8 at 200.
    const float scaleUint = (centerCellScale - 1) / (pitch() * 0.5f);
    for (int index = 0; const auto& cell : list_cell)
        cell->InitScrollRectParams(index++, node(), scaleUint, centerCellScale);
    // Must follow the loop above, because rescale() needs the view that InitScrollRectParams
    // stores.
    SetScrollRectPos(defaultCellIndex);
    if (handlers_.ChooseCell) handlers_.ChooseCell(defaultCellIndex - 1);
    if (handlers_.OnDragEnd) handlers_.OnDragEnd();
    return realCells;
}

Node& UIRollView::AddEmptyCell() {
    return UiRect::of(Node::create("Empty", &m_Grid->node())).node();
}

void UIRollView::SetScrollRectPos(int cellIndex) {
    curCellIndex_ = cellIndex;
    scrollRect().setHorizontalNormalizedPosition(GetScrollRectValue(cellIndex));
    rescaleCells();
}

float UIRollView::GetScrollRectValue(int cellIndex) const {
    // One gap is added because n cells have n - 1 gaps between them: a width of 580 with cells of
    // 180 and gaps of 20 shows 600 / 200 = 3 cells. With 5 entries 2 are hidden, so cell 2 lies at
    // 0.5 and cell 3 at 1.
    const float oneViewShowCellCount = (UiRect::of(*this).width() + m_Grid->gap().x) / pitch();
    const float hiddenCells = static_cast<float>(list_cell.size()) - oneViewShowCellCount;
    return hiddenCells > 0 ? std::max(0.0f, static_cast<float>(cellIndex - 1) / hiddenCells) : 0;
}

UIRollView_Cell& UIRollView::GetCurCenterCell() const {
    // A destroyed cell counts as infinitely far away. The list must hold a living cell.
    const auto distance = [](const Ref<UIRollView_Cell>& cell) { return cell ? cell->distance : INFINITY; };
    return GetUnLockCell(**std::ranges::min_element(list_cell, {}, distance));
}

UIRollView_Cell& UIRollView::GetUnLockCell(const UIRollView_Cell& cell) const {
    if (!disableLock) return *list_cell.at(cell.index);
    // Of five entries the last real one is 3, so the end cell 4 becomes 3. The search then goes
    // back over locked cells and stops at 1, even if that is locked too.
    int index = std::min(cell.index, static_cast<int>(list_cell.size()) - 2);
    while (index > 1 && handlers_.GetCellIsLock && handlers_.GetCellIsLock(list_cell[index]->node())) --index;
    return *list_cell.at(std::max(index, 1));
}

float UIRollView::GetMoveTime(const UIRollView_Cell& cell) const {
    // The time shrinks with the way left: at 0.3 seconds and a pitch of 200, a cell 50 away takes
    // 0.15.
    return centerMoveTime * std::min(cell.distance / (pitch() * 0.5f), 1.0f);
}

float UIRollView::pitch() const {
    return m_Grid->cellSize().x + m_Grid->gap().x;
}

ScrollView& UIRollView::scrollRect() const {
    return node().get<ScrollView>();
}

void UIRollView::onCreate() {
    scrollRect().onValueChanged.subscribe(this, &UIRollView::onScrolled);
}

void UIRollView::onEnable() {
    if (!list_cell.empty()) SetScrollRectPos(curCellIndex_);
}

void UIRollView::rescaleCells() {
    for (const auto& cell : list_cell) {
        if (cell) cell->rescale();
    }
}

void UIRollView::onScrolled() {
    rescaleCells();
    // The flag is set only when the first two tests pass, and it stays set until the glide ends,
    // so grabbing the view again during a glide doesn't raise OnBeginDrag twice.
    if (!scrollRect().isDragging() || list_cell.empty() || std::exchange(isScrolling_, true)) return;
    if (handlers_.OnBeginDrag) handlers_.OnBeginDrag();
}

void UIRollView::update() {
    if (!isScrolling_) return;
    // The glide is started anew from the current position in each frame, so the last tween has to
    // go first.
    killTweens(scrollRect());
    if (scrollRect().isDragging()) return glidedTo_.reset();
    const float position = scrollRect().horizontalNormalizedPosition();
    // After a drag glidedTo_ is empty, which differs from every position, so at least one glide
    // starts before the end can be reported.
    if (std::exchange(glidedTo_, position) != position) return glide();
    isScrolling_ = false;
    glidedTo_.reset();
    if (handlers_.OnDragEnd) handlers_.OnDragEnd();
}

void UIRollView::glide() {
    const UIRollView_Cell& cell = GetCurCenterCell();
    tweenNormalizedPosition(scrollRect(), AxisX, GetScrollRectValue(cell.index), GetMoveTime(cell));
    curCellIndex_ = cell.index;
    if (handlers_.ChooseCell) handlers_.ChooseCell(cell.index - 1);
}

void UIRollView::describe(Fields& f) {
    f.needs<ScrollView>();
    f.field("disableLock", disableLock);
    f.field("centerMoveTime", centerMoveTime);
    f.field("centerCellScale", centerCellScale);
    f.field("m_Grid", m_Grid);
    f.field("m_Prefab", m_Prefab);
}

LEGIONS_COMPONENT(UIRollView_Cell);
LEGIONS_COMPONENT(UIRollView);

}  // namespace legions
