/*
 * Moves a scroll view by whole pages. Arrow taps, NextPage, PriorPage and long drags end in
 * turn(), which works out a normalized position and either glides there through ScrollPage or sets
 * it at once. While a glide runs, scrolling_ makes turn() ignore further requests. Each lateUpdate
 * decides from the number of active cells and the current position which arrows show.
 */
#include "ui/widgets/scrolling/ui_page.h"

#include <algorithm>

#include "base/math/rounding.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/ui_tweens.h"

namespace legions {
namespace {

constexpr float turnSeconds = 0.3f;
constexpr float arrowBobX = 347;
constexpr float arrowBobSeconds = 0.5f;

/// The whole part, and one more when the fraction is above `threshold`.
int wholeCells(float cells, float threshold) {
    const int whole = toInteger(cells);
    // With a threshold of 0.9, 2.95 cells count as 3 but 2.85 as 2, so a page that is a sliver
    // short of a cell still counts it.
    return whole + (cells - static_cast<float>(whole) > threshold ? 1 : 0);
}

}  // namespace

ScrollView& UIPage::view() const {
    return node().get<ScrollView>();
}

float UIPage::position() const {
    return view().normalizedPosition()[axis_];
}

float UIPage::pitch() const {
    if (cellSize != Vec2(0)) return cellSize[axis_];
    const Grid& grid = view().content().node().get<Grid>();
    // The gap belongs to the pitch, so that a multiple of it falls on the start of a cell.
    return (grid.cellSize() + grid.gap())[axis_];
}

int UIPage::getPageNum() const {
    return wholeCells(UiRect::of(*this).size()[axis_] / pitch(), 0.9f);
}

void UIPage::onCreate() {
    axis_ = view().vertical() ? AxisY : AxisX;
    if (!IsButtonCanClick) return;
    // Position 1 is the top but the right-hand end, so the prior arrow turns towards 1 on a
    // vertical view and towards 0 on a horizontal one.
    setUpArrow(btnPrior, axis_ == AxisY, -arrowBobX);
    setUpArrow(btnNext, axis_ != AxisY, arrowBobX);
}

void UIPage::setUpArrow(const Ref<Node>& arrow, bool towardsOne, float bobTo) {
    if (!arrow) return;
    arrow->get<Button>().onClick.subscribe(this, [this, towardsOne] { turn(towardsOne); });
    if (!needArrowTween) return;
    const Vec3 from = arrow->localPosition();
    tweenLocalPosition(*arrow, {bobTo, from.y, from.z}, arrowBobSeconds).loops(-1, LoopType::Yoyo);
}

void UIPage::onStart() {
    defaultPos_ = view().content().anchoredPosition();
    // Keeps the content's offset across the scroll axis and puts it at zero along it.
    defaultPos_[axis_] = 0;
}

void UIPage::lateUpdate() {
    // Hidden cells don't count, so a pooled list with few items shown stays at its default
    // position without arrows.
    const bool overflows = std::ranges::count_if(view().content().node().children(), &Node::activeSelf) > OnePageNum;
    if (!overflows) view().content().setAnchoredPosition(defaultPos_);
    const float at = position();
    if (btnPrior) btnPrior->setActive(overflows && (axis_ == AxisY ? at < 0.99999f : at > 0.02f));
    if (btnNext) btnNext->setActive(overflows && (axis_ == AxisY ? at > 0.0001f : at < 0.999f));
}

/// Snaps to whole cells, counted from the end that it moves away from, and goes one page further.
void UIPage::turn(bool towardsOne) {
    const float visible = UiRect::of(*this).size()[axis_];
    const float hidden = view().content().size()[axis_] - visible;
    // Also keeps the divisions by `hidden` below from meeting zero when the content fits.
    if (scrolling_ || hidden <= 0) return;
    const float passed = (towardsOne ? position() : 1 - position()) * hidden;
    // With a pitch of 100, 300 visible, 700 hidden and 80 passed, 0.8 of a cell is above 0.7 and
    // counts as 1; adding the 3 of a page gives 400, so the target towards 1 is 400 / 700, about
    // 0.57.
    const float length = IgnoreCellMode
                             ? passed + visible
                             : pitch() * static_cast<float>(wholeCells(passed / pitch(), surpassScale) + getPageNum());
    const float target = towardsOne ? length / hidden : 1 - length / hidden;
    isLerp ? ScrollPage(std::clamp(target, 0.0f, 1.0f)) : view().setNormalizedPosition(axis_, target);
}

void UIPage::ScrollPage(float to) {
    scrolling_ = true;
    // An older glide would go on pulling the view to its own target.
    killTweens(view());
    tweenNormalizedPosition(view(), axis_, to, turnSeconds).ownedBy(*this).onComplete([this] { scrolling_ = false; });
}

void UIPage::onDragBegin(const PointerEvent& event) {
    startPos_ = event.position;
    startNormalizePos_ = position();
}

void UIPage::onDragEnd(const PointerEvent& event) {
    // Beyond an end the scroll view pulls the content back itself.
    if (!AutoRelocate || position() < 0 || position() > 1) return;
    const float distance = (event.position - startPos_)[axis_];
    // A drag to a smaller coordinate turns towards 1, any other long one towards 0; a short one
    // glides back to where it began.
    std::abs(distance) <= RelocatePassDis ? ScrollPage(startNormalizePos_) : turn(distance < 0);
}

void UIPage::describe(Fields& f) {
    f.needs<ScrollView>();
    f.optional("btnPrior", btnPrior);
    f.optional("btnNext", btnNext);
    f.field("needArrowTween", needArrowTween);
    f.field("OnePageNum", OnePageNum);
    f.field("isLerp", isLerp);
    f.field("cellSize", cellSize);
    f.field("surpassScale", surpassScale);
    f.field("AutoRelocate", AutoRelocate);
    f.field("RelocatePassDis", RelocatePassDis);
    f.field("IgnoreCellMode", IgnoreCellMode);
    f.field("IsButtonCanClick", IsButtonCanClick);
}

LEGIONS_COMPONENT(UIPage);

}  // namespace legions
