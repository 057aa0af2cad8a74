/*
 * Lays out a scrolling grid with enough cells for the view plus a spare line, and hands them on to
 * other items as the content moves. Initialize stores its arguments and raises a flag, and the
 * delayed Refresh sizes the content and binds cells from item 0. From then on onScrolled shifts
 * the window one item at a time, relying on m_Cells being in item order with item m_StartIndex at
 * the front.
 */
#include "ui/widgets/lists/my_scroll_rect.h"

#include <algorithm>

#include "base/math/rounding.h"
#include "engine/ui/controls/scroll_view.h"
#include "ui/widgets/lists/cells.h"

namespace legions {

void MyScrollRect::Initialize(Node& cellTemplate, DataAdapterHandler adapter, int cellCount) {
    m_Cell = cellTemplate;
    m_OnDataAdapter = std::move(adapter);
    m_CellCount = cellCount;
    // Unsubscribing first keeps a single subscription however often this is called.
    scrollRect().onValueChanged.unsubscribe(this);
    scrollRect().onValueChanged.subscribe(this, &MyScrollRect::onScrolled);
    refreshSoon();
}

void MyScrollRect::AddCell(Node& cellTemplate, DataAdapterHandler adapter) {
    Initialize(cellTemplate, std::move(adapter), m_CellCount + 1);
}

void MyScrollRect::onEnable() {
    if (needsRefresh_) refreshSoon();
}

void MyScrollRect::refreshSoon() {
    needsRefresh_ = true;
    if (node().activeInTree()) start(refreshLater());
}

Routine MyScrollRect::refreshLater() {
    co_await nextFrame();
    co_await nextFrame();
    // Waits can overlap: the first to get here clears the flag, so the others skip the refresh
    // unless it was requested again.
    if (std::exchange(needsRefresh_, false)) Refresh();
}

void MyScrollRect::Refresh() {
    const Axis across = axisOf(m_StartAxis);
    const Axis along = across == AxisX ? AxisY : AxisX;
    const Vec2 view = scrollRect().viewport().size();
    // The last cell needs no gap after it, so one gap is added: three cells of 100 with gaps of 10
    // fit in 320, as 330 / 110 = 3.
    const float room = view[across] - m_Padding.total(across) + m_Spacing[across];
    perLine_ = std::max(1, toInteger(room / (m_CellSize + m_Spacing)[across]));

    const auto lines = static_cast<float>(std::max((m_CellCount + perLine_ - 1) / perLine_, 1));
    Vec2 size = view;
    size[along] = m_CellSize.y * lines + m_Spacing.y * (lines - 1) + m_Padding.total(AxisY);
    m_CellGrid->pinTo({0, 1});
    m_CellGrid->node().setLocalScale(Vec3(1));
    m_CellGrid->node().setLocalRotation(noRotation);
    m_CellGrid->setSize(size);
    m_CellGrid->setAnchoredPosition({0, 0});

    // A view of 250 over cells of 100 gives 3 + 1 lines; the extra one covers a view that starts
    // partway through a line.
    const int wanted = std::min((ceilToInt(view[along] / m_CellSize[along]) + 1) * perLine_, m_CellCount);
    for (; std::ssize(m_Cells) > wanted; m_Cells.pop_back()) m_Cells.back()->node().destroy();
    while (std::ssize(m_Cells) < wanted) CreateCell();
    m_StartIndex = 0;
    for (int index = 0; index < wanted; ++index) bind(*m_Cells[index], index);
}

void MyScrollRect::CreateCell() {
    UiRect& cell = *m_Cells.emplace_back(UiRect::of(addCell(m_CellGrid->node(), *m_Cell)));
    cell.pinTo({0, 1});
    cell.setSize(m_CellSize);
}

void MyScrollRect::bind(UiRect& cell, int index) {
    cell.setAnchoredPosition(nodeOf(index));
    m_OnDataAdapter(cell.node(), index);
}

Vec2 MyScrollRect::nodeOf(int index) const {
    Vec2 place(index % perLine_, index / perLine_);
    if (m_StartAxis == ScrollerMovement::Vertical) std::swap(place.x, place.y);
    const Vec2 offset = (m_CellSize + m_Spacing) * place;
    return {offset.x + m_Padding.left, -offset.y - m_Padding.total(AxisY)};
}

void MyScrollRect::onScrolled() {
    // While a refresh is pending, m_CellCount may already differ from the count the cells were
    // laid out for.
    if (m_Cells.empty() || !scrollRect().vertical() || needsRefresh_) return;
    const float hiddenAbove = m_CellGrid->anchoredPosition().y - m_Padding.total(AxisY);
    const int firstRow = std::clamp(floorToInt(hiddenAbove / (m_CellSize + m_Spacing).y), 0, m_CellCount);
    // The cap keeps endIndex within the item count: 10 items with 9 cells allow a start of at most
    // 1.
    const int start = std::min(firstRow * perLine_, m_CellCount - static_cast<int>(m_Cells.size()));
    while (m_StartIndex < start) {
        std::ranges::rotate(m_Cells, m_Cells.begin() + 1);
        ++m_StartIndex;
        bind(*m_Cells.back(), endIndex() - 1);
    }
    while (m_StartIndex > start) {
        std::ranges::rotate(m_Cells, m_Cells.end() - 1);
        bind(*m_Cells.front(), --m_StartIndex);
    }
}

Vec3 MyScrollRect::GetScale(const Node& ancestor, const UiRect& child) {
    Vec3 scale(1);
    // The ancestor's own scale is left out; if it is not above the child, the walk ends at the
    // root.
    for (const Node* node = &child.node(); node && node != &ancestor; node = node->parent())
        scale *= node->localScale();
    return scale;
}

Vec2 MyScrollRect::GetSizeDelta(const Node& ancestor, const UiRect& child) {
    return Vec2(GetScale(ancestor, child)) * child.size();
}

Vec3 MyScrollRect::GetPosition(const Node& ancestor, const UiRect& child) {
    // A pivot of (0, 1) on a 100 by 40 child lies at (-50, 20) from its centre, so subtracting
    // that leads from the pivot to the centre.
    const Vec2 pivotFromCentre = GetSizeDelta(ancestor, child) * (child.pivot() - 0.5f);
    return ancestor.toLocal(child.node().position()) - Vec3(pivotFromCentre, 0);
}

ScrollView& MyScrollRect::scrollRect() const {
    return node().get<ScrollView>();
}

void MyScrollRect::describe(Fields& f) {
    f.needs<ScrollView>();
    f.field("m_CellGrid", m_CellGrid);
    f.field("m_Padding", m_Padding);
    f.field("m_CellSize", m_CellSize);
    f.field("m_Spacing", m_Spacing);
    f.field("m_StartAxis", m_StartAxis);
}

LEGIONS_COMPONENT(MyScrollRect);

}  // namespace legions
