/*
 * Runs a tutorial battle's steps one after another and filters the player's touches while they
 * last. A routine lays out each step, shows its tip and then waits for a flag that setStepFinished
 * raises, either from the touch handlers here or from outside. Laying out places the rectangles
 * that count as the target, and the press and drag handlers test against those same rectangles
 * before they pass events on. Two hooks let the formation screen ask whether a drag or drop fits
 * the current step. When the list ends or a step fails, the current step is cleared and the hooks
 * refuse nothing more.
 */
#include "guide/formation/battle_guide_mgr.h"

#include "base/log.h"
#include "battle/battle_targets.h"
#include "battle/formation/screen/battle_embattle.h"
#include "battle/formation/screen/battle_embattle_hero.h"
#include "battle/interface/hud/battle_hud_legion.h"
#include "battle/interface/hud/battle_hud_mgr.h"
#include "battle/interface/lines/battle_hud_line.h"
#include "battle/presentation/battle_stage.h"
#include "battle/presentation/camera/battle_camera.h"
#include "battle/runtime/battle_mgr.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "engine/world/camera.h"
#include "guide/formation/battle_guide_info.h"
#include "simulation/field/battle_field.h"

namespace legions {
namespace {

using StepType = BattleGuideMgr::StepType;

// One round of the drag hand. With the curve below it rests on the source for 1 second, slides for
// 0.8 and stays on the drop for the last 0.2.
constexpr float kDragHandSeconds = 2;
/// The drag hand presses on the source for a while, slides to the drop and lifts there at once, so that a look at any
/// moment reads it as leaving the source; slowing down into the drop, it read as a drag of the hero standing there.
const Curve kDragHandMotion = Curve::linear({{0, 0}, {0.5f, 0}, {0.9f, 1}, {1, 1}});
/// A window step takes touches far beyond the screen, so that no edge is left out.
constexpr float kWindowSizeFactor = 10;
/// A box on the ground is slanted by the view, so an upright rectangle fits only this much of it.
constexpr float kShareOfBox = 0.9f;

/// A step that only its target can finish waits in vain once the target has gone.
bool hasLostItsTarget(const BattleGuideMgr::StepInfo& step) {
    // The other types are never given up here: a window, anywhere or line step goes on waiting
    // until something calls setStepFinished.
    switch (step.type) {
        case StepType::ClickOneButton: return !step.tarValue0;
        case StepType::Drag: return std::ranges::any_of(step.other, [](const auto& box) { return !box; });
        default: return false;
    }
}

bool isLine(StepType type) {
    return type == StepType::Line || type == StepType::TurnLine || type == StepType::Line_And_TurnLine;
}

void logPassed(const char* what, const Ref<Node>& target) {
    if (isDebugBuild() && target) logInfo("{}{}", what, target->name());
}

/// Whether a guide's drag may begin on this box, or end on it.
bool refusesDrag(const Battle_Embattle_BoxInfo& from, Vec2 pressed) {
    // True means refused. Without a current step everything is allowed, and during a step of
    // another type nothing is. In a drag step only the first box of `other` passes, and only if
    // the press fell inside the first rectangle.
    const Ref<BattleGuideMgr> mgr = BattleGuideMgr::inst();
    const BattleGuideMgr::StepInfo* step = mgr ? mgr->currentStepInfo() : nullptr;
    if (!step) return false;
    if (step->type != StepType::Drag) return true;
    return step->other.empty() || &*step->other[0] != &from || !mgr->interactableRect().containsScreenPoint(pressed);
}

bool refusesDrop(const Battle_Embattle_BoxInfo& target, Vec2 released) {
    const Ref<BattleGuideMgr> mgr = BattleGuideMgr::inst();
    const BattleGuideMgr::StepInfo* step = mgr ? mgr->currentStepInfo() : nullptr;
    if (!step) return false;
    if (step->type != StepType::Drag || step->other.size() < 2) return true;
    // Boxes are compared by id here, while the drag's source above is compared by address. The
    // release must also lie inside the second rectangle, so the right box alone is not enough.
    return step->other[1]->id() != target.id() || !mgr->interactableRect2().containsScreenPoint(released);
}

// These objects fill the hooks during static initialisation, before any battle has started.
const auto draggingGuided = FormationHooks::refusesDrag.fill(refusesDrag);
const auto droppingGuided = FormationHooks::refusesDrop.fill(refusesDrop);

}  // namespace

LEGIONS_COMPONENT(BattleGuideMgr);

// Looked up anew through the battle on each call, so nothing has to be reset when a battle goes;
// the result is empty without a battle or a runner, and callers test for that.
Ref<BattleGuideMgr> BattleGuideMgr::inst() {
    const Ref<BattleMgr> battle = BattleMgr::inst();
    const Ref<Node> runner = battle ? battle->battleGuideMgr() : nullptr;
    return runner ? runner->find<BattleGuideMgr>() : nullptr;
}

void BattleGuideMgr::describe(Fields& f) {
    // The script host stands beside it in the battle scene.
    f.optional("info", info_);
    f.field("interactableRect", interactableRect_);
    f.field("interactableRect2", interactableRect2_);
    f.field("anim", anim_);
    f.field("animEffect", animEffect_);
    f.field("anim_circle", anim_circle_);
    f.field("dragAnim", dragAnim_);
    f.field("DragHand", DragHand_);
    f.field("DragShow", DragShow_);
    f.field("Tips", Tips_);
}

void BattleGuideMgr::onCreate() {
    Tips_->setActive(false);
}

// The lines hang under the head-up display's node, not under this one, so they would outlive the
// runner if it did not destroy them. Those that went with the display are already null.
void BattleGuideMgr::onDestroy() {
    for (const Ref<Node>& line : Objs_) {
        if (line) line->destroy();
    }
}

// The step list is taken by value, so the routine runs on its own copy and a later init cannot
// clear it underneath.
void BattleGuideMgr::startGuideBattle(const std::string& methodName) {
    startGuideBattle(info().init(methodName));
}

void BattleGuideMgr::analyzeEvent(int id) {
    info().analyzeEvent(id);
}

// The field is optional when the scene is read, so its absence shows only here, when a script is
// first asked for.
BattleGuideInfo& BattleGuideMgr::info() const {
    if (!info_) fail("the battle's tutorial has no scripts");
    return *info_;
}

/// A new list replaces one whose end is still under way, so that the end of the old one cannot hide the new one.
void BattleGuideMgr::startGuideBattle(Steps steps) {
    process_.stop();
    isCurrentFinished_ = false;
    waitToStart();
    process_ = Component::start(processSteps(std::move(steps)));
}

void BattleGuideMgr::waitToStart() {
    state_ = State::waiting;
    setActive(true);
    stopAnim();
    stopAnim_drag();
    hideTips();
}

// Leaves process_ alone, which lets processSteps call this from within itself.
void BattleGuideMgr::stop() {
    state_ = State::stopped;
    stopAnim();
    stopAnim_drag();
    hideTips();
    setActive(false);
}

// The list is a parameter by value because the loop holds references into it across the waits. An
// empty list goes straight to the closing lines.
Routine BattleGuideMgr::processSteps(Steps steps) {
    co_await nextFrame();
    try {
        for (const StepInfo& step : steps) {
            // Cleared for each step, so a finish reported before this point cannot skip the step
            // that now begins.
            isCurrentFinished_ = false;
            currentStepInfo_ = step;
            targetBtn_ = step.tarValue0;
            // Stays set once any step has pointed at the start button.
            hasPointedAtStart_ |= targetBtn_ && targetBtn_->name() == forceGuide::getName_BattlePrepare_StartBtn();
            // The layout comes before the tip, because the tip is placed clear of the rectangles
            // and the hand that the layout has just set.
            layOut(step);
            if (step.tipsInfo) showTips(*step.tipsInfo);
            co_await until([&] { return isCurrentFinished_ || hasLostItsTarget(step); });
            // A step that was finished in the same moment as its target vanished still counts as
            // finished, since the flag is tested first.
            if (!isCurrentFinished_) fail("the target of a tutorial step has gone");
            if (step.cb) step.cb();
        }
    } catch (const std::exception& error) {
        // The battle must not stay under a guide that can no longer go on.
        logError("A step of the battle's tutorial failed: {}", error.what());
        // Takes away the hand and the lines of the failed step. The steps after it are skipped,
        // and the closing lines below run as they do after a full list.
        setStepFinished();
    }
    stop();
    // From here on refusesDrag and refusesDrop find no step and let the player form up freely.
    // waitToStart then leaves the state at waiting, not stopped, and the node is hidden again
    // because waitToStart shows it.
    currentStepInfo_.reset();
    waitToStart();
    setActive(false);
}

void BattleGuideMgr::layOut(const StepInfo& step) {
    const Rect screen = screenArea();
    const Vec3 origin(screen.center(), 0);
    if (step.type == StepType::Drag) return layOutDrag(step);
    if (isLine(step.type)) {
        if (!step.tarValue0 || !step.tarValue1) fail("a line of the tutorial has lost an end");
        // The start of the line decides whose line it is drawn as: below zero on z counts as
        // local. A second line takes over the same answer.
        const bool isLocal = step.tarValue0->position().z < 0;
        const auto end = [this](const Ref<Node>& target) { return target->position() + off_y; };
        const bool isTurn = step.type == StepType::TurnLine;
        start_line(isTurn, isLocal, origin, screen.size(), end(step.tarValue0), end(step.tarValue1));
        // The combined type draws the straight line between the first two targets, then the
        // turning one between the third and fourth, so it needs all four.
        if (step.type == StepType::Line_And_TurnLine) {
            if (!step.tarValue2 || !step.tarValue3) fail("a line of the tutorial has lost an end");
            start_line(true, isLocal, origin, screen.size(), end(step.tarValue2), end(step.tarValue3));
        }
        return;
    }
    const bool isWide = step.type == StepType::ClickWindow || step.type == StepType::ClickAnywhere;
    if (!isWide && !step.tarValue0) fail("the target of a tutorial step has gone");
    // A window step may still have a target: the hand then points at that, while touches count
    // over the wide area. Without one the area is centred on the screen, and a screen of 1920 by
    // 1080 gives 19200 by 10800.
    if (step.tarValue0) return pointAt(*step.tarValue0, isWide, step.needAnim, step.needAnimEffect);
    const Vec2 size = screen.size() * kWindowSizeFactor;
    start(Vec3(screen.center(), 0), size.x, size.y, step.needAnim, step.needAnimEffect);
}

void BattleGuideMgr::layOutDrag(const StepInfo& step) {
    if (step.other.size() < 2 || !step.other[0] || !step.other[1]) fail("a drag of the tutorial has lost its boxes");
    const Rect from = boxArea(*step.other[0]);
    const Rect to = boxArea(*step.other[1]);
    start_drag(Vec3(from.center(), 0), from.size(), Vec3(to.center(), 0), to.size());
}

/// Through the battle camera: the middle of the box, and two opposite corners of its ground.
Rect BattleGuideMgr::boxArea(const Battle_Embattle_BoxInfo& box) const {
    // Screen points carry depth in z, which is zeroed before the conversion into this node's
    // space. The middle is projected by itself, as perspective puts it off the midpoint of the
    // corners. Corners at (100, 40) and (220, 130) differ by (120, 90), giving a size of (108,
    // 81); around a middle of (160, 80) the rectangle starts at (106, 39.5).
    const Camera& camera = BattleStage::inst()->camera().cam();
    const auto local = [&](Vec3 world) {
        return Vec2(node().toLocal(camera.worldToScreenPoint(world) * Vec3(1, 1, 0)));
    };
    const Vec2 half(BattleField::LINE_SPACE / 2.0f, BattleField::LEGION_INIT_SPACE / 2.0f);
    const Vec2 center = local(box.pos());
    const Vec2 corner1 = local(box.pos() + Vec3(-half.y, 0, half.x));
    const Vec2 corner2 = local(box.pos() + Vec3(half.y, 0, -half.x));
    const Vec2 size = glm::abs(corner1 - corner2) * kShareOfBox;
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

// Turns the target's world bounds into this node's space, in which all the rectangles are placed,
// so targets under other canvases or parents can be compared with them.
Rect BattleGuideMgr::areaOf(Node& target) const {
    const Rect bounds = UiRect::of(target).worldBounds();
    const Vec2 min(node().toLocal({bounds.min(), 0}));
    const Vec2 max(node().toLocal({bounds.max(), 0}));
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// The runner's own rectangle stands for the screen, so its node has to span it.
Rect BattleGuideMgr::screenArea() const {
    return UiRect::of(*this).rect();
}

void BattleGuideMgr::place(UiRect& rect, Vec3 center, Vec2 size) {
    rect.setSize(size);
    rect.node().setLocalPosition(center);
}

// start forgets the followed target, so the new one may be set only after it. placeOn then sets
// the hand's frame, which start leaves at its old size.
void BattleGuideMgr::pointAt(Node& target, bool isWide, bool isNeedAnim, bool needAnimEffect) {
    const Rect area = areaOf(target);
    const Vec2 size = isWide ? screenArea().size() * kWindowSizeFactor : area.size();
    start(Vec3(area.center(), 0), size.x, size.y, isNeedAnim, needAnimEffect);
    placeOn(area, isWide);
    followed_ = target;
    followsWide_ = isWide;
}

void BattleGuideMgr::lateUpdate() {
    // The cards of the formation come in as it fades in, and a step's tip may come before them.
    if (Tips_->node().activeSelf()) Tips_->keepClearOf(pointedPlaces(), legionLabels(), screenWords());
    // While the target is hidden the rectangles stay where they last were. Drags and lines are
    // never followed; they keep the places computed when the step was laid out.
    if (!followed_ || state_ != State::processing || isDrag_ || !followed_->activeInTree()) return;
    // Comparing with the last area avoids setting the layout again on frames in which the target
    // has not moved.
    if (const Rect area = areaOf(*followed_); area != followedArea_) placeOn(area, followsWide_);
}

/// The hand takes its side by what it points at, which for a window step is far smaller than the touch's area.
void BattleGuideMgr::placeOn(const Rect& target, bool isWide) {
    followedArea_ = target;
    screenCenter_ = Vec3(target.center(), 0);
    // For a wide step size_ keeps the huge touch area that start stored. With a button of 200 by
    // 80, touches still count over ten screens' width, while the hand's frame becomes 200 by 80.
    if (!isWide) size_ = target.size();
    place(*interactableRect_, screenCenter_, isWide ? size_ : target.size());
    anim_->setLocalPosition(screenCenter_);
    UiRect::of(*anim_).setSize(target.size());
}

// Common to click and window steps. Dropping the followed target keeps lateUpdate from pulling the
// rectangle back to the previous step's button. With no animation wanted, the hand stays hidden as
// the end of the last step left it.
void BattleGuideMgr::start(Vec3 center, float sizeX, float sizeY, bool isNeedAnim, bool needAnimEffect) {
    followed_ = nullptr;
    isDrag_ = false;
    state_ = State::processing;
    screenCenter_ = center;
    size_ = {sizeX, sizeY};
    place(*interactableRect_, center, size_);
    if (isNeedAnim) startAnim(needAnimEffect);
}

// Both centres have to be stored before startAnim_drag, which reads them as the two ends of the
// hand's path.
void BattleGuideMgr::start_drag(Vec3 center, Vec2 size, Vec3 center2, Vec2 size2) {
    followed_ = nullptr;
    screenCenter_ = center;
    size_ = size;
    isDrag_ = true;
    state_ = State::processing;
    screenCenter2_ = {center2.x, center2.y, 0};
    place(*interactableRect_, center, size);
    place(*interactableRect2_, center2, size2);
    startAnim_drag();
}

// Runs twice for a combined step; the second call sets the same rectangle again and adds another
// line.
void BattleGuideMgr::start_line(bool isTurn, bool isLocal, Vec3 center, Vec2 size, Vec3 startPos, Vec3 endPos) {
    followed_ = nullptr;
    isDrag_ = false;
    state_ = State::processing;
    screenCenter_ = center;
    size_ = size;
    place(*interactableRect_, center, size);
    createLine(isTurn, startPos, endPos, isLocal);
}

/// The lines are copies of the head-up display's own, and lie among them on the ground.
void BattleGuideMgr::createLine(bool isTurn, Vec3 startPos, Vec3 endPos, bool isLocal) {
    const Ref<BattleHUDMgr> hud = BattleMgr::inst()->node().findDown<BattleHUDMgr>(Among::All);
    if (!hud) fail("the battle has no head-up display for the tutorial's lines");
    BattleHUDLine& lines = hud->line();
    GroundLine* made = nullptr;
    if (isTurn) {
        BattleHUDLine3& line = copyOf(*lines.lin3, &lines.node());
        line.setActive(true);
        // The middle point makes the turn: the line first runs along z and then along x. From (2,
        // 0, -10) to (8, 0, 5) it bends at (2, 0, 5).
        line.createLine(isLocal, startPos, {startPos.x, 0, endPos.z}, endPos);
        made = &line;
    } else {
        BattleHUDLine2& line = copyOf(*lines.lin2, &lines.node());
        line.setActive(true);
        line.stopRoutines();
        line.createLine(startPos, endPos, isLocal);
        made = &line;
    }
    made->startLoopAnim();
    // Kept so that setStepFinished, or onDestroy if the step never ends, can remove the copy.
    Objs_.emplace_back(made->node());
}

void BattleGuideMgr::showTips(const GuideTipsInfo& tip) {
    Tips_->setActive(true);
    Tips_->setUIForceGuideInfo(tip);
    // Placed at once, so the tip is not drawn for a frame over what it should leave free;
    // lateUpdate repeats this while it is shown.
    Tips_->keepClearOf(pointedPlaces(), legionLabels(), screenWords());
}

// World bounds of what names the legions: the formation's cards, and the bars of the head-up
// display. Hidden ones are left out, and without a display the cards alone are given.
std::vector<Rect> BattleGuideMgr::legionLabels() {
    std::vector<Rect> labels;
    for (const Ref<Battle_Embattle_Hero>& card : Node::findAllAnywhere<Battle_Embattle_Hero>()) {
        if (card->node().activeInTree()) labels.push_back(UiRect::of(card->node()).worldBounds());
    }
    const Ref<BattleMgr> battle = BattleMgr::inst();
    const Ref<BattleHUDMgr> hud = battle ? battle->node().findDown<BattleHUDMgr>(Among::All) : nullptr;
    if (!hud) return labels;
    for (const Ref<BattleHUDLegion>& bar : hud->herosHUD()) {
        if (bar && bar->node().activeInTree()) labels.push_back(bar->drawnBounds());
    }
    return labels;
}

// The formation screen's texts that a tip should not cover; labels that show nothing take no room.
std::vector<Rect> BattleGuideMgr::screenWords() {
    std::vector<Rect> words;
    const Ref<Battle_Embattle> screen = Battle_Embattle::inst();
    if (!screen) return words;
    for (const Ref<Label>& label : screen->node().findAllDown<Label>()) {
        // A card's words are its legion's label, counted as such.
        if (label->shownText().empty() || label->node().findUp<Battle_Embattle_Hero>()) continue;
        words.push_back(UiRect::of(label->node()).worldBounds());
    }
    return words;
}

// World bounds of what the tip must leave visible: both ends of a drag, or the target and the
// hand. A step without the hand points at nothing, so the tip is then free of this limit.
std::vector<Rect> BattleGuideMgr::pointedPlaces() const {
    if (state_ != State::processing) return {};
    if (isDrag_) return {UiRect::of(*interactableRect_).worldBounds(), UiRect::of(*interactableRect2_).worldBounds()};
    if (!anim_->activeSelf()) return {};
    // The hand's picture lies beside the place that it points at.
    const Ref<Node> hand = anim_->findDescendant("hand");
    // Two nested nodes bear the same name; the inner one is the picture, and its bounds are the
    // ones that count.
    const Ref<Node> picture = hand ? hand->findDescendant("hand") : nullptr;
    // A step that takes a tap anywhere points at its target, not at the whole screen that it listens on.
    std::vector<Rect> places{(followed_ && followsWide_ ? UiRect::of(*anim_) : *interactableRect_).worldBounds()};
    if (picture) places.push_back(UiRect::of(*picture).worldBounds());
    return places;
}

void BattleGuideMgr::hideTips() {
    Tips_->setActive(false);
}

// Ends the current step for whoever calls it, a touch handler or a routine elsewhere. It only
// clears the screen and raises the flag; processSteps moves on when its wait next looks, so
// currentStepInfo_ still names the old step until then.
void BattleGuideMgr::setStepFinished() {
    stopAnim();
    stopAnim_drag();
    hideTips();
    for (const Ref<Node>& line : Objs_) {
        if (line) line->destroy();
    }
    Objs_.clear();
    isCurrentFinished_ = true;
}

/// After a pause in which the player may find the hand alone, the circle closes in on it and fades.
void BattleGuideMgr::startAnim(bool needAnimEffect) {
    dragAnim_->setActive(false);
    anim_circle_->node().setLocalScale(Vec3(8));
    anim_circle_->setAlpha(1);
    // An earlier sequence loops without end, so it has to be killed or both would drive the same
    // circle.
    sequence_.kill();
    sequence_ = Sequence(*this);
    anim_circle_->setAlpha(0);
    // The circle is invisible for 2.6 seconds, shrinks from eight times its size to normal and
    // appears by 3.1, holds until 3.3 and has faded at 5.0, when the round starts again.
    sequence_.insert(2.6f, tweenScale(anim_circle_->node(), Vec3(1), 0.5f))
        .insert(2.6f, tweenAlpha(*anim_circle_, 0.8f, 0.5f))
        .insert(3.3f, tweenAlpha(*anim_circle_, 0, 1.7f))
        .realTime()
        .loops(-1);
    anim_->setLocalPosition(screenCenter_);
    anim_->setActive(true);
    animEffect_->setActive(needAnimEffect);
}

// Only hides the hand; the looping sequence is left for the next startAnim to kill.
void BattleGuideMgr::stopAnim() {
    anim_->setActive(false);
}

void BattleGuideMgr::startAnim_drag() {
    anim_->setActive(false);
    Component::start(carveHole());
    DragHand_->setLocalPosition(screenCenter_);
    // The old endless tween must go first, or it would keep moving the hand along the previous
    // path.
    killTweens(*DragHand_);
    tweenLocalPosition(*DragHand_, screenCenter2_, kDragHandSeconds).ease(kDragHandMotion).realTime().loops(-1);
    dragAnim_->setActive(true);
}

// Shows DragShow_ one frame after the rectangles of the drag have been placed.
Routine BattleGuideMgr::carveHole() {
    co_await nextFrame();
    DragShow_->setActive(true);
}

void BattleGuideMgr::stopAnim_drag() {
    DragShow_->setActive(false);
    dragAnim_->setActive(false);
    killTweens(*DragHand_);
}

bool BattleGuideMgr::isAnywhereStep() const {
    return currentStepInfo_ && currentStepInfo_->type == StepType::ClickAnywhere;
}

bool BattleGuideMgr::isInside(const UiRect& rect, Vec2 screenPoint) const {
    return rect.containsScreenPoint(screenPoint);
}

// handOn offers the event to the formation screen, toTarget to the step's target, in that order.
// targetBtn_ is read only after the first delivery, because the screen's handler may have changed
// it.
template <class Handler>
void BattleGuideMgr::pass(void (Handler::*method)(const PointerEvent&), const PointerEvent& event, bool toTarget,
                          bool handOn) {
    Node* formation = Battle_Embattle::inst() ? &Battle_Embattle::inst()->node() : nullptr;
    if (handOn && formation) deliver(*formation, method, event);
    if (!toTarget || !targetBtn_) return;
    // The boxes of the formation screen take their touches through the screen.
    Node* target = &*targetBtn_;
    // For a box the nearest node that takes this kind of event stands in, which can be the
    // formation screen itself. The test below then keeps the screen from getting the same event
    // twice.
    if (target->find<Battle_Embattle_BoxInfo>()) target = findHandler<Handler>(target);
    if (target && !(handOn && target == formation)) deliver(*target, method, event);
}

// The position is remembered for onDragBegin. An anywhere step notes the press as its own, but its
// target is not told of it.
void BattleGuideMgr::onPress(const PointerEvent& event) {
    _downPos = event.position;
    _isDownTarget = isClickStep() && isInside(*interactableRect_, event.position);
    pass(&PressHandler::onPress, event, _isDownTarget && !isAnywhereStep(), true);
}

void BattleGuideMgr::onRelease(const PointerEvent& event) {
    // The exchange forgets the press, so one press can finish at most one step.
    const bool counts = isClickStep() && std::exchange(_isDownTarget, false);
    // A target that saw the press also gets the release when the finger has slid off it, so it is
    // not left pressed. Only a release inside goes on to the tap and ends the step.
    pass(&PressHandler::onRelease, event, counts && !isAnywhereStep(), true);
    if (!counts || !isInside(*interactableRect_, event.position)) return;
    if (!isAnywhereStep()) {
        if (!targetBtn_) return;
        logPassed("UIForceGuide: Click target button ", targetBtn_);
        // The tap goes to the target alone, not to the formation screen, and before the step is
        // finished.
        pass(&TapHandler::onTap, event, true, false);
    }
    setStepFinished();
}

// True only for the current target and nodes within it, at a point inside the rectangle. An
// anywhere step passes no tap, as any touch merely ends it.
bool BattleGuideMgr::passesTap(Vec2 screenPoint, Node& target) {
    return isClickStep() && !isAnywhereStep() && targetBtn_ && target.isWithin(*targetBtn_) &&
           isInside(*interactableRect_, screenPoint);
}

void BattleGuideMgr::onDragBegin(const PointerEvent& event) {
    // Tested where the finger went down, since a drag is noticed only after it has moved and may
    // by then have left a small box.
    if (!isDragStep() || !isInside(*interactableRect_, _downPos)) return;
    beginDragSourceRect_ = true;
    // The middle of the source box, kept as the place to which a failed drag is sent back.
    beginDragPos_ = Vec2(interactableRect_->node().position());
    logPassed("UIForceGuide: Begin drag ", targetBtn_);
    pass(&DragHandler::onDragBegin, event, true, false);
}

void BattleGuideMgr::onDrag(const PointerEvent& event) {
    const bool counts = isDragStep() && beginDragSourceRect_;
    if (counts) logPassed("UIForceGuide: On drag ", targetBtn_);
    // The formation screen hears of every drag movement; the target only of a drag that began on
    // the source.
    pass(&DragHandler::onDrag, event, counts, true);
}

void BattleGuideMgr::onDragEnd(const PointerEvent& event) {
    // Outside a guided drag the target is left out, but the formation screen still gets the end of
    // whatever it was following.
    if (!isDragStep() || !std::exchange(beginDragSourceRect_, false)) {
        return pass(&DragHandler::onDragEnd, event, false, true);
    }
    const bool reached = isInside(*interactableRect2_, event.position);
    // The event is const, so a copy carries the changed position.
    PointerEvent drop = event;
    // Short of the drop box the target sees the drag end where it began, and takes the hero back.
    if (!reached) drop.position = beginDragPos_;
    logPassed("UIForceGuide: End drag ", targetBtn_);
    pass(&DragHandler::onDragEnd, drop, true, true);
    // A drag that falls short leaves the step open, with its hand still showing, and the player
    // can try again.
    if (reached) setStepFinished();
}

}  // namespace legions
