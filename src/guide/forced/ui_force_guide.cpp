/*
 * Runs a forced guide as a routine that takes its steps in order: find the target, show the lock
 * screen over it, and wait until the player has done what the step asks. Input comes back from the
 * lock screen through the forward methods, which mark the step finished by isCurrentFinished_; the
 * routine polls that flag once a frame. A target that is lost sends the step back to searching,
 * and one that is never found ends the guide. Window code reaches the guide through the hooks
 * filled here, and the scene event is reported finished even when there was nothing to show.
 */
#include "guide/forced/ui_force_guide.h"

#include "base/log.h"
#include "battle/formation/screen/battle_embattle.h"
#include "engine/ui/layout/ui_rect.h"
#include "growth/growth_targets.h"
#include "guide/forced/lock_screen.h"
#include "town/world_map/world_map.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/interface_panel.h"
#include "ui/widgets/buttons/ui_button_events.h"
#include "ui/windows/ui_window_mgr.h"
#include "ui/windows/window_hooks.h"

namespace legions {
namespace {

using forceGuide::ForceGuideRoot;
using forceGuide::OperateType;
using forceGuide::StepInfo;

constexpr float kSearchInterval = 0.1f;
// With a search every 0.1 s, a missing target is warned about roughly once a second.
constexpr int kSearchesPerWarning = 10;

Ref<UIForceGuide> instance;

// Null means that the place is not there at the moment; search simply asks again later.
Ref<Node> searchParent(ForceGuideRoot root) {
    const UIWindowMgr& windows = *UIWindowMgr::inst();
    switch (root) {
        case ForceGuideRoot::None: break;
        case ForceGuideRoot::MainBtn:
        case ForceGuideRoot::WorldMapBtn: return windows.UIMainButtonRoot;
        case ForceGuideRoot::PlayerInfo: return windows.UIPlayerInfo;
        case ForceGuideRoot::TaskArea: return windows.UIGuideIcon;
        // While a window is opening there is no top window to search, so a step cannot settle on a
        // control of the window that is about to be covered.
        case ForceGuideRoot::TopWindow: return windows.isOpeningWindow() ? nullptr : windows.getTopWindow();
        case ForceGuideRoot::WorldMap: return WorldMap::inst() ? &WorldMap::inst()->node() : nullptr;
        case ForceGuideRoot::BattleEmbattle:
            return Battle_Embattle::inst() ? &Battle_Embattle::inst()->node() : nullptr;
    }
    return nullptr;
}

Ref<Node> findTarget(ForceGuideRoot root, const std::string& name) {
    const Ref<Node> parent = searchParent(root);
    if (!parent) return nullptr;
    // The root itself may be the target, which a search among its descendants would not find.
    return parent->name() == name ? parent : parent->findDescendant(name);
}

const InterfacePanel panel(InterfacePanel::Host::Main, "Canvas_ForceGuide");

const auto starting = windowHooks::startForceGuide.fill(
    [](const std::string& name) { instance ? instance->start(name) : UIWindowMgr::UISceneEvent_setFinished(true); });
const auto guiding = windowHooks::isForceGuiding.fill([] { return instance && instance->isProcessing(); });
const auto resetting = windowHooks::reset.fill([] {
    if (instance) instance->stop();
});

}  // namespace

LEGIONS_COMPONENT(UIForceGuide);

Ref<UIForceGuide> UIForceGuide::inst() {
    return instance;
}

void UIForceGuide::describe(Fields& f) {
    f.field("lockScreen", lockScreen_);
}

void UIForceGuide::onCreate() {
    instance = this;
}

void UIForceGuide::start(const std::string& methodName) {
    if (auto* chat = windowHooks::groupChat(); chat && chat->isShowing()) chat->Hide();
    if (isProcessing_) logError("ForceGuide steps is processing!");
    // Has to come before the list is built: stop clears SkillMethodsPractice, which the builder of
    // the skill guide sets.
    stop();

    forceGuide::Steps steps;
    if (const auto build = forceGuide::StepList::find(methodName); !build) {
        logError("ForceGuide method {0} is null!", methodName);
    } else if (guarded(methodName, [&] { steps = build(); }) && steps.empty()) {
        // Not a fault in itself: a guide leads nowhere when the player cannot follow it yet, or has gone ahead.
        logInfo("The forced guide {} has nothing to do", methodName);
    }
    // An unknown name and a guide with nothing to do both end here, and still report the scene
    // event finished.
    if (steps.empty()) return UIWindowMgr::UISceneEvent_setFinished(true);
    name_ = methodName;
    // This copy stays behind for leadsTo, while the routine takes the list itself.
    steps_ = steps;
    currentProcess_ = Component::start(processSteps(std::move(steps)));
}

// Ends the routine first, so that it cannot present another step after the screen is unlocked.
// This method does not report the scene event.
void UIForceGuide::stop() {
    currentProcess_.stop();
    forceGuide::SkillMethodsPractice = false;
    unlock();
}

void UIForceGuide::unlock() {
    lockScreen_->stop();
    isProcessing_ = false;
    isCurrentFinished_ = false;
    targetBtn_ = nullptr;
    currentProcess_ = {};
}

// Looks at the whole list, including steps already done or passed over.
bool UIForceGuide::leadsTo(const std::string& target) const {
    return isProcessing_ &&
           std::ranges::any_of(steps_, [&](const StepInfo& step) { return step.FocusRectName == target; });
}

// The routine notices the flag on a later frame. Until then waitToStart keeps the screen locked
// but out of processing, so a second tap cannot count for the same step.
void UIForceGuide::setStepFinished() {
    isCurrentFinished_ = true;
    lockScreen_->waitToStart();
}

// Takes the steps by value, because the routine outlives the call that started it and a reference
// could dangle across a suspension.
Routine UIForceGuide::processSteps(forceGuide::Steps steps) {
    isProcessing_ = true;
    stepNumber_ = 0;
    try {
        for (const StepInfo& step : steps) {
            ++stepNumber_;
            // A step passed over still counts in stepNumber_, so the number in the log matches the
            // place in the list.
            if (step.onlyIf && !step.onlyIf()) continue;
            stepTarget_ = step.FocusRectName;
            co_await processStep(step);
            // Later steps build on this one, so an unfinished step ends the guide.
            if (!isCurrentFinished_) break;
        }
    } catch (const std::exception& error) {
        logError("A step of the forced guide failed: {}", error.what());
    }
    // Reached after success, a target given up and a caught error alike. The screen is released
    // before the event is reported.
    unlock();
    UIWindowMgr::UISceneEvent_setFinished(true);
}

/// Leaves the step unfinished when its target cannot be found.
Routine UIForceGuide::processStep(StepInfo step) {
    isCurrentFinished_ = false;
    if (!UIWindowMgr::inst()) fail("UIForceGuide: UIWindowMgr.inst is null!");
    while (!isCurrentFinished_) {
        lockScreen_->waitToStart();
        targetBtn_ = nullptr;
        if (step.Focus()) co_await search(step);
        // Returning with isCurrentFinished_ still false is what tells processSteps to end the
        // guide.
        if (step.Focus() && !targetBtn_) co_return;
        co_await nextFrame();

        // A target that goes away while it is pointed at, or that a box comes to cover, is sought again.
        const auto targetIsLost = [&] {
            // The order matters: canPointAt also rejects a null target, which isCovered would
            // dereference.
            return step.Focus() && (!lockScreen_->canPointAt(targetBtn_) || lockScreen_->isCovered(*targetBtn_));
        };
        // The target may have gone during the frame just waited, so it is checked once more before
        // anything is shown.
        if (targetIsLost()) continue;
        present(step);
        while (!isCurrentFinished_ && !targetIsLost()) {
            // Moves the hole and the circle along with a target that scrolls, without restarting
            // the animation.
            if (step.Focus()) lockScreen_->moveFocus(lockScreen_->areaOf(*targetBtn_));
            co_await nextFrame();
        }
    }
}

Routine UIForceGuide::search(StepInfo step) {
    float waited = 0;
    for (int searchTimes = 1; waited < kGiveUpSeconds; ++searchTimes) {
        const Ref<Node> found = findTarget(step.GuideRoot, step.FocusRectName);
        // A box over the target keeps the taps that close it: the guide waits, the screen free, for as long as the
        // player reads it.
        const bool isCovered = lockScreen_->canPointAt(found) && lockScreen_->isCovered(*found);
        if (lockScreen_->canPointAt(found) && !isCovered) {
            if (isDebugBuild()) logInfo("UIForceGuide:search{} done searchTimes:{}", step.FocusRectName, searchTimes);
            // Takes the screen back after standAside, which an earlier round may have called.
            lockScreen_->waitToStart();
            targetBtn_ = found;
            co_return;
        }
        if (isCovered) lockScreen_->standAside();
        if (isDebugBuild() && searchTimes % kSearchesPerWarning == 0) {
            logWarning("UIForceGuide: {0}th times not find! Step type is {1}, name is {2}", searchTimes,
                       enumName(step.GuideRoot), step.FocusRectName);
        }
        co_await realSeconds(kSearchInterval);
        // Only time in which the target could have appeared counts towards giving up. A box read
        // for 20 s, or a loading screen of that length, adds nothing.
        if (!isCovered && !UIDlgMgr::isLoading() && !UIDlgMgr::isWaiting()) waited += kSearchInterval;
    }
    logWarning("The forced guide gives up on {} (step {} of {})", step.FocusRectName, stepNumber_, name_);
}

void UIForceGuide::present(const StepInfo& step) {
    // A plain tip has no target, so the lock screen's own area serves as its focus.
    const Rect focus = lockScreen_->areaOf(step.Focus() ? *targetBtn_ : lockScreen_->node());
    if (step.operateType != OperateType::Drag) return lockScreen_->start(focus, step);
    const Ref<Node> drop = findTarget(step.GuideRoot, step.DragTargetRectName);
    // Unlike the source, the drop target is sought just once; if it is missing, the failure ends
    // the guide through the catch in processSteps.
    if (!drop) fail("there is no {} to drag to", step.DragTargetRectName);
    lockScreen_->start_drag(focus, lockScreen_->areaOf(*drop), step);
}

void UIForceGuide::forwardClick(const PointerEvent& event) {
    // Held in a local, since a tap that starts another guide clears targetBtn_ while the buttons
    // are still being clicked.
    const Ref<Node> target = targetBtn_;
    if (!target) return;
    // First, because the tap may start another guide, whose step this is not.
    setStepFinished();
    const std::vector<Ref<UIButtonEvents>> buttons = target->findAll<UIButtonEvents>();
    for (const Ref<UIButtonEvents>& button : buttons) button->OnPointerClick_ForceGuide();
    // The plain tap is for targets without such buttons; sent to the others as well, it could act
    // twice.
    if (buttons.empty()) forward(&TapHandler::onTap, event);
}

void UIForceGuide::forwardDragEnd(const PointerEvent& event, bool reachTarget) {
    if (!targetBtn_) return logError("UIForceGuide: targetBtn_ is null !!!");
    if (reachTarget) setStepFinished();
    // Sent after a miss too, so the target can end the drag it was told had begun; the step then
    // remains open.
    forward(&DragHandler::onDragEnd, event);
}

}  // namespace legions
