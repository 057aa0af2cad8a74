/*
 * Reads the scroll view in each frame and sizes the bar to the visible share of the content, then
 * moves it along the track from the end that m_direction names. When everything is visible, bar
 * and background are switched off.
 */
#include "ui/widgets/scrolling/ui_scroll_bar.h"

#include <algorithm>

#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/scroll_view.h"

namespace legions {
namespace {

/// By direction.
constexpr Vec2 anchors[] = {{0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0.5f, 0}};

}  // namespace

void UIScrollBar::SetScrollRect(ScrollView& view) {
    m_scrollRect = view;
}

float UIScrollBar::ConverPercent(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float UIScrollBar::positionOn(Axis axis) const {
    return ConverPercent(m_scrollRect->normalizedPosition()[axis]);
}

void UIScrollBar::update() {
    if (!m_scrollRect) return;
    // Relies on the order of From, with the two horizontal values first; `anchors` is indexed by
    // the same order.
    const Axis axis = m_direction <= From::Right ? AxisX : AxisY;
    const float share = ConverPercent(m_scrollRect->visibleFraction(axis));
    m_bar->setEnabled(share < 1);
    if (m_backGround) m_backGround->setEnabled(share < 1);

    const Vec2 anchor = anchors[static_cast<int>(m_direction)];
    Vec2 size = UiRect::of(*this).size();
    Vec2 offset(0);
    // On a track of 200 with a share of 0.25, the bar is 50 long and has 150 to move in; position
    // 0.5 puts it 75 from its end, negative when that end is the right or the top. This needs the
    // full track length, so the size shrinks only afterwards.
    offset[axis] = size[axis] * (1 - share) * positionOn(axis) * (anchor[axis] == 0 ? 1.0f : -1.0f);
    size[axis] *= share;

    UiRect& bar = m_bar->rect();
    if (bar.anchorMin() != anchor || bar.anchorMax() != anchor) bar.pinTo(anchor);
    if (bar.size() != size) bar.setSize(size);
    if (bar.anchoredPosition() != offset) bar.setAnchoredPosition(offset);
}

void UIScrollBar::describe(Fields& f) {
    f.needs<UiRect>();
    f.optional("m_scrollRect", m_scrollRect);
    f.field("m_bar", m_bar);
    f.field("m_direction", m_direction);
    f.optional("m_backGround", m_backGround);
}

LEGIONS_COMPONENT(UIScrollBar);

}  // namespace legions
