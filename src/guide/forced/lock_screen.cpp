/*
 * Works as a shield with one hole in it: input is judged against the state, the step's type and
 * the area in interactableRect_, and what passes is handed to mgr_, which delivers it to the real
 * target. A step runs from waitToStart through start or start_drag into processing. It ends when
 * mgr_ marks it finished and calls waitToStart again, or at stop. The press and drag flags tie a
 * release to the press that began it, so a gesture begun outside the hole cannot complete a step.
 */
#include "guide/forced/lock_screen.h"

#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "guide/forced/ui_force_guide.h"

namespace legions {
namespace {

using forceGuide::OperateType;
using forceGuide::StepInfo;

constexpr float kDragHandSeconds = 2;

// Expects an area in the space of the rect's parent. The area {10, 20, 20, 40} gives a size of 20
// by 40 and a position of (20, 40), its centre.
void place(UiRect& rect, const Rect& area) {
    rect.setSize(area.size());
    rect.node().setLocalPosition({area.center(), 0});
}

}  // namespace

LEGIONS_COMPONENT(UIForceGuide_LockScreen);

void UIForceGuide_LockScreen::describe(Fields& f) {
    f.field("mgr", mgr_);
    f.field("interactableRect", interactableRect_);
    f.field("interactableRect2", interactableRect2_);
    f.field("anim", anim_);
    f.field("anim_circle", anim_circle_);
    f.field("dragAnim", dragAnim_);
    f.field("DragHand", DragHand_);
    f.field("Tips", Tips_);
    f.field("HandIcon", HandIcon_);
}

// Converts two opposite corners of the world bounds and takes their difference as the size, so a
// scale between the two spaces is accounted for. Local corners (10, 20) and (30, 60) give {10, 20,
// 20, 40}.
Rect UIForceGuide_LockScreen::areaOf(Node& target) const {
    const Rect bounds = UiRect::of(target).worldBounds();
    const Vec2 min(node().toLocal({bounds.min(), 0}));
    const Vec2 max(node().toLocal({bounds.max(), 0}));
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool UIForceGuide_LockScreen::canPointAt(const Ref<Node>& target) const {
    return target && target->activeInTree() && UiRect::of(*this).rect().contains(areaOf(*target).center());
}

bool UIForceGuide_LockScreen::isCovered(Node& target) const {
    const UiRect& rect = UiRect::of(target);
    const Vec2 middle = rect.localToScreen(rect.rect().center());
    const Canvas* own = Canvas::layerOf(node());
    // Hits on the lock screen's own layer are skipped, since it would otherwise count as the cover
    // itself. The first hit on another layer decides: the target's own layer means it is free, a
    // different one means it is covered.
    for (Node* hit : hitTestAll(middle)) {
        if (Canvas::layerOf(*hit) != own) return Canvas::layerOf(*hit) != Canvas::layerOf(target);
    }
    return false;
}

void UIForceGuide_LockScreen::standAside() {
    state_ = State::waiting;
    hideDecorations();
    setActive(false);
}

void UIForceGuide_LockScreen::waitToStart() {
    state_ = State::waiting;
    setActive(true);
    hideDecorations();
}

void UIForceGuide_LockScreen::stop() {
    state_ = State::stopped;
    hideDecorations();
    setActive(false);
}

// Does not activate the node or clear old decorations, so waitToStart has to come first. Both
// gesture flags are reset here, or a press made in the last step could complete this one.
void UIForceGuide_LockScreen::begin(const Rect& focus, const StepInfo& step) {
    state_ = State::processing;
    type_ = step.operateType;
    shieldDownUp_ = step.ShieldDownUp;
    isDownTarget_ = beginDragSourceRect_ = false;
    moveFocus(focus);
    if (step.tipsInfo) showTips(*step.tipsInfo);
}

void UIForceGuide_LockScreen::start(const Rect& focus, const StepInfo& step) {
    begin(focus, step);
    // A tip that completes on a tap anywhere can still have a target: it then gets the circle from
    // startAnim, but no hand.
    HandIcon_->setActive(type_ == OperateType::ClickFocus);
    if (step.NeedAnim()) startAnim();
}

void UIForceGuide_LockScreen::start_drag(const Rect& focus, const Rect& drop, const StepInfo& step) {
    begin(focus, step);
    place(*interactableRect2_, drop);
    startAnim_drag(focus.center(), drop.center());
}

void UIForceGuide_LockScreen::moveFocus(const Rect& focus) {
    place(*interactableRect_, focus);
    anim_->setLocalPosition({focus.center(), 0});
}

void UIForceGuide_LockScreen::onPress(const PointerEvent& event) {
    // Remembered even when the press is not forwarded, because onRelease needs it to accept the
    // tap.
    isDownTarget_ = isProcessing(OperateType::ClickFocus) && interactableRect_->containsScreenPoint(event.position);
    if (isDownTarget_ && !shieldDownUp_) mgr_->forward(&PressHandler::onPress, event);
}

void UIForceGuide_LockScreen::onRelease(const PointerEvent& event) {
    if (isProcessing(OperateType::ClickAnyWhere)) return mgr_->setStepFinished();
    // Exchanging the flag uses the press up, so one press yields at most one click. A release
    // outside the hole still reaches the target, but without a click.
    if (!isProcessing(OperateType::ClickFocus) || !std::exchange(isDownTarget_, false)) return;
    if (!shieldDownUp_) mgr_->forward(&PressHandler::onRelease, event);
    if (interactableRect_->containsScreenPoint(event.position)) mgr_->forwardClick(event);
}

void UIForceGuide_LockScreen::onDragBegin(const PointerEvent& event) {
    // Tests where the finger went down, because by the time a drag is recognised the pointer may
    // already have left the source.
    if (!isProcessing(OperateType::Drag) || !interactableRect_->containsScreenPoint(event.pressPosition)) return;
    beginDragSourceRect_ = true;
    beginDragPos_ = Vec2(interactableRect_->node().position());
    mgr_->forward(&DragHandler::onDragBegin, event);
}

void UIForceGuide_LockScreen::onDrag(const PointerEvent& event) {
    if (isProcessing(OperateType::Drag) && beginDragSourceRect_) mgr_->forward(&DragHandler::onDrag, event);
}

void UIForceGuide_LockScreen::onDragEnd(const PointerEvent& event) {
    if (!isProcessing(OperateType::Drag) || !std::exchange(beginDragSourceRect_, false)) return;
    const bool reached = interactableRect2_->containsScreenPoint(event.position);
    PointerEvent drop = event;
    // A drop that misses is reported at the position kept from the drag's start. The step then
    // stays open and can be dragged again.
    if (!reached) drop.position = beginDragPos_;
    mgr_->forwardDragEnd(drop, reached);
}

bool UIForceGuide_LockScreen::passesTap(Vec2 screenPoint, Node& target) {
    return isProcessing(OperateType::ClickFocus) && interactableRect_->containsScreenPoint(screenPoint) &&
           mgr_->isPointingAt(target);
}

void UIForceGuide_LockScreen::showTips(const forceGuide::TipsInfo& tip) {
    Tips_->setActive(true);
    Tips_->setUIForceGuideInfo(tip);
}

/// After a pause in which the player may find the hand alone, the circle closes in on it and fades.
void UIForceGuide_LockScreen::startAnim() {
    anim_->setActive(true);
    anim_circle_->node().setLocalScale(Vec3(8));
    anim_circle_->setAlpha(0);
    sequence_ = Sequence(*this);
    // The times count from the start of a round: the circle shrinks and appears from 2.6 to 3.1 s,
    // holds until 3.3 s, and has faded at 5.0 s, when the round repeats.
    sequence_.insert(2.6f, tweenScale(anim_circle_->node(), Vec3(1), 0.5f))
        .insert(2.6f, tweenAlpha(*anim_circle_, 0.8f, 0.5f))
        .insert(3.3f, tweenAlpha(*anim_circle_, 0, 1.7f))
        .loops(-1);
}

void UIForceGuide_LockScreen::startAnim_drag(Vec2 from, Vec2 to) {
    dragAnim_->setActive(true);
    DragHand_->setLocalPosition({from, 0});
    tweenLocalPosition(*DragHand_, {to, 0}, kDragHandSeconds).loops(-1);
}

void UIForceGuide_LockScreen::hideDecorations() {
    sequence_.kill();
    // The drag hand's tween is not part of sequence_, so it needs its own kill; otherwise the
    // looping tween would go on moving the hidden hand.
    killTweens(*DragHand_);
    for (Node* decoration : {&*anim_, &*dragAnim_, &*HandIcon_, &Tips_->node()}) decoration->setActive(false);
}

}  // namespace legions
