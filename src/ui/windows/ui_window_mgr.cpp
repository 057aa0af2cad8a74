// The window stack: closing, drawing orders, and what is drawn behind it.

#include "ui/windows/ui_window_mgr.h"

#include "base/log.h"
#include "engine/object/easy_caller.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/canvas.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/interface_panel.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/util/fading.h"
#include "ui/util/object_util.h"
#include "ui/windows/presentation.h"
#include "ui/windows/scene_event_actions.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/window_hooks.h"

namespace legions {
namespace {

constexpr float kFadeOutSeconds = 0.2f;
/// So many dialogs dim the scene until nothing of it can be seen.
constexpr size_t kWindowsThatHideTheScene = 4;

Ref<UIWindowMgr> instance;

// Anything without a UI_HalfScreenWindow counts as full-screen, even a window with no window
// component at all. A window that is gone hides nothing.
bool isFullScreen(const Ref<Node>& window) {
    return window && !window->find<UI_HalfScreenWindow>();
}

windowHooks::GroupChatPanel* showingChat() {
    windowHooks::GroupChatPanel* chat = windowHooks::groupChat();
    return chat && chat->isShowing() ? chat : nullptr;
}

}  // namespace

LEGIONS_COMPONENT(UIWindowMgr);

UIWindowMgr::UIWindowMgr() : presentation_(std::make_unique<Presentation>()) {}
UIWindowMgr::~UIWindowMgr() = default;

void UIWindowMgr::describe(Fields& f) {
    f.required("windowParentTemplate", windowParentTemplate_);
    f.required("windowParentTemplate_sceneEvent", windowParentTemplate_sceneEvent_);
    f.field("SingletonWindows", singletonWindows_);
    f.field("BlockPanel", blockPanel_);
    f.field("TipsBlockPanel", tipsBlockPanel_);
    f.field("Scenes", scenes_);
    f.field("Windows", windows_);
    f.field("UITips", tips_);
    f.field("CustomHideTips", customHideTips_);
    f.field("SceneEventWindowContainer", sceneEventWindowContainer_);
    f.field("Panels", panels_);
    f.field("canvasRaycastFilter", canvasRaycastFilter_);
    f.field("HireContainer", HireContainer);
    f.field("AmassEffectContainer", AmassEffectContainer);
    f.method("HideTips", &UIWindowMgr::HideTips);
}

Ref<UIWindowMgr> UIWindowMgr::inst() {
    return instance;
}

void UIWindowMgr::onCreate() {
    instance = this;
    // The map keeps hold of the built-in windows by name, because a singleton leaves windows_ for
    // its frame while it is open and must still be found then.
    for (Node* window : windows_->children()) builtInWindows_[window->name()] = window;
    blockPanel_->setActive(false);
    tipsBlockPanel_->setActive(false);
    initCanvasOrder();
    InterfacePanel::createAll(InterfacePanel::Host::Main, *panels_);
    reportSceneEventActionClashes();
}

void UIWindowMgr::dropPanels() {
    const std::vector<Ref<Node>> old(panels_->children().begin(), panels_->children().end());
    for (const Ref<Node>& panel : old) {
        panel->setActive(false);
        panel->destroy();
    }
    panelsDropped_ = true;
}

void UIWindowMgr::onDestroy() {
    // Frames are roots of their own.
    while (!sceneStack_.empty()) popScene();
}

// Null both without a scene and when the top scene has no windows. The pointer leads into the
// vector, so it must not be kept across a push or pop.
const UIWindowMgr::FramedWindow* UIWindowMgr::top() const {
    return sceneStack_.empty() || sceneStack_.back().windows.empty() ? nullptr : &sceneStack_.back().windows.back();
}

Ref<Node> UIWindowMgr::getTopWindow() const {
    return top() ? top()->window : nullptr;
}

std::vector<Ref<Node>> UIWindowMgr::getTopWindowStack() const {
    std::vector<Ref<Node>> stack;
    if (sceneStack_.empty()) return stack;
    for (const FramedWindow& open : sceneStack_.back().windows) stack.push_back(open.window);
    return stack;
}

std::optional<int> UIWindowMgr::topSortingOrder() const {
    if (!top()) return std::nullopt;
    return top()->frame->get<Canvas>().sortingOrder();
}

bool UIWindowMgr::isSelfTop(const Node& window) {
    return instance && instance->getTopWindow() == &window;
}

// With A and B pending, this cancels B and leaves A and all open windows as they are. Only an
// empty queue lets it reach the top window.
void UIWindowMgr::close() {
    if (!instance) return;
    if (instance->openQueue_.empty()) return instance->closeTop();
    instance->dropTask(instance->openQueue_.back());
}

void UIWindowMgr::closeSelf(const Node& window) {
    if (isSelfTop(window)) instance->closeTop();
}

void UIWindowMgr::closeTop() {
    if (!top()) return;
    // A copy, because an OnBeforeClose handler may change the stack. The frame is compared
    // afterwards, so that a handler which closed the window itself does not cost the window below
    // it too.
    const FramedWindow closing = *top();
    if (closing.window) sendMessage(*closing.window, "OnBeforeClose");
    if (!top() || top()->frame != closing.frame) return;  // It has seen to that itself.

    // Read before the pop, after which the top is another window.
    const int order = *topSortingOrder();
    sceneStack_.back().windows.pop_back();
    // The windows below are drawn again before the fade starts, so that they show through the
    // closing one.
    hideAndShowWindows();
    --nextWindowCanvasSortingOrder_;
    // A chat above the closed window moves down with the counter. With the window on 13, the chat
    // on 14 and the next order 15, the next becomes 14 and the chat is given 13. A chat below the
    // window keeps its order.
    if (auto* chat = showingChat(); chat && order < chat->GetSortingOrder()) chat->UpdateSortingOrder(order);
    CheckReturnSorttingOrder();
    eventCloseWindow.raise();
    // If the manager has gone by the end of the fade, only the frame is left to destroy; otherwise
    // discard first rescues a singleton from it.
    fadeOut(*closing.frame, kFadeOutSeconds,
            [self = Ref<UIWindowMgr>(this), closing] { self ? self->discard(closing) : closing.frame->destroy(); });
    returnToTop();
    UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_Com_close");
}

void UIWindowMgr::closeAll() {
    if (!instance) return;
    UIWindowMgr& self = *instance;
    if (!self.sceneStack_.empty()) {
        // Takes back one order for each window of the top scene. Orders lent to the chat stay
        // counted until CheckReturnSorttingOrder, which needs the window list to be empty already.
        self.nextWindowCanvasSortingOrder_ -= static_cast<int>(self.sceneStack_.back().windows.size());
        self.discardAll(std::exchange(self.sceneStack_.back().windows, {}));
    }
    self.CheckReturnSorttingOrder();
    // The tasks are cancelled before the front is given back, so that returnToTop runs once, after
    // nothing is left to open.
    self.cancelAllTasks();
    self.returnToTop();
    UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_Com_close");
}

void UIWindowMgr::closeUntilSelf(const Node& window) {
    while (instance && instance->top() && !isSelfTop(window)) close();
}

// Without a top window this does nothing, even if opens are pending.
void UIWindowMgr::closeWithCustom() {
    const Ref<Node> window = instance ? instance->getTopWindow() : nullptr;
    if (!window) return;
    if (const Ref<ICustomClose> custom = window->find<ICustomClose>()) return custom->OnCustomClose();
    close();
}

void UIWindowMgr::discard(const FramedWindow& closed) {
    if (!closed.frame) return;
    // A singleton that has been opened again lies in another frame by now.
    if (closed.window && isSingleton(*closed.window) && closed.window->isWithin(*closed.frame)) {
        // Back under windows_ and inactive before the frame is destroyed; left inside, the
        // singleton would go with it and could not be opened again.
        closed.window->setActive(false);
        closed.window->setParent(windows_.get());
        if (const Ref<AlphaGroup> group = closed.window->find<AlphaGroup>()) group->setTakesTaps(true);
    }
    closed.frame->destroy();
}

void UIWindowMgr::discardAll(std::vector<FramedWindow> windows) {
    // Discards from the top window down.
    for (; !windows.empty(); windows.pop_back()) discard(windows.back());
}

bool UIWindowMgr::isSingleton(const Node& window) const {
    return std::ranges::count(singletonWindows_, window.name()) > 0;
}

/// Gives the front back to the top window, or else to the scene.
void UIWindowMgr::returnToTop() {
    coveredForOpening_ = false;
    if (const Ref<Node> window = getTopWindow()) {
        sendMessage(*window, "OnForeground");
    } else {
        // Scene-event windows are not on the stack, so the block panel has to stay on while one of
        // them is open, even with no window above the scene.
        logicWhenSceneShowOrCovered(sceneEventWindows_.empty());
        if (const Ref<UIScene> scene = topScene()) scene->show();
    }
    sceneBecomeVisibleOrNot();
}

void UIWindowMgr::logicWhenSceneShowOrCovered(bool sceneShown) {
    blockPanel_->setActive(!sceneShown);
}

// Walks from the top down: the first full-screen window is still drawn and all below it is not.
// With full A, half B, full C and half D from the bottom up, D and C are drawn, B and A are
// switched off.
void UIWindowMgr::hideAndShowWindows() {
    if (sceneStack_.empty()) return;
    const std::vector<FramedWindow>& windows = sceneStack_.back().windows;
    bool covered = false;
    for (auto open = windows.rbegin(); open != windows.rend(); ++open) {
        open->frame->get<Canvas>().setEnabled(!covered);
        covered = covered || isFullScreen(open->window);
    }
}

void UIWindowMgr::sceneBecomeVisibleOrNot() {
    const std::vector<Ref<Node>> stack = getTopWindowStack();
    // Three half-screen windows leave the scene drawn; a fourth, or a single full-screen one,
    // switches off its canvas and the main camera.
    const bool visible = stack.size() < kWindowsThatHideTheScene && std::ranges::none_of(stack, isFullScreen);
    scenes_->get<Canvas>().setEnabled(visible);
    presentation_->showOrHideMainCamera(visible);
}

void UIWindowMgr::initCanvasOrder() {
    // With the scenes' canvas on 10, the first window gets 12.
    nextWindowCanvasSortingOrder_ = scenes_->get<Canvas>().sortingOrder() + 2;
    customSortingOrder_ = 0;
}

// Hands out the next order and counts it as lent, so that it can be taken back later even if the
// borrower never releases it.
int UIWindowMgr::GetGroupChatSortingOrder() {
    ++customSortingOrder_;
    return nextWindowCanvasSortingOrder_++;
}

void UIWindowMgr::ReleaseSortingOrder() {
    // A change of scene has taken back what was lent before it.
    if (customSortingOrder_ == 0) return;
    --customSortingOrder_;
    --nextWindowCanvasSortingOrder_;
    CheckReturnSorttingOrder();
}

// Takes back all lent orders at once, but only with no window open and no chat showing, since the
// counter would otherwise fall to orders still in use. With two lent and the next order 14, it
// returns to 12, and a hidden chat panel is told 12.
void UIWindowMgr::CheckReturnSorttingOrder() {
    if (customSortingOrder_ == 0 || top() || showingChat()) return;
    nextWindowCanvasSortingOrder_ -= std::exchange(customSortingOrder_, 0);
    if (auto* chat = windowHooks::groupChat()) chat->UpdateSortingOrder(nextWindowCanvasSortingOrder_);
}

void UIWindowMgr::Reset() {
    windowHooks::resetSharing();
    if (!instance) return;
    UIWindowMgr& self = *instance;
    if (isDebugBuild()) logInfo("UIWindowMgr Reset start.");
    while (!self.sceneStack_.empty()) self.popScene();
    // The member is emptied before the windows are discarded, so nothing reached from there still
    // finds them listed.
    self.discardAll(std::exchange(self.sceneEventWindows_, {}));
    self.townScene_ = nullptr;
    self.logicWhenSceneShowOrCovered(true);
    self.tipsBlockPanel_->setActive(false);
    self.curTips_ = nullptr;
    for (const Ref<Node>& container : {self.tips_, self.customHideTips_, self.HireContainer, self.AmassEffectContainer})
        ObjectUtil::Clear(*container);
    // The opening routine stops before its queue is emptied, so it cannot place a window halfway
    // through the reset.
    self.stopRoutines();
    self.cancelAllTasks();
    self.coveredForOpening_ = false;
    UIDlgMgr::hideAll();
    hideCanvasRaycastFilter();
    windowHooks::reset();
    if (auto* chat = windowHooks::groupChat()) chat->Hide();
    self.dropPanels();
    // Also forgets the lent orders, so a ReleaseSortingOrder that comes later finds a count of
    // zero and leaves the fresh counter alone.
    self.initCanvasOrder();
    showCanvasAndCamera();
    // The stack is empty by now, so this switches the scenes' canvas and the main camera back on.
    self.sceneBecomeVisibleOrNot();
    if (isDebugBuild()) logInfo("UIWindowMgr Reset end.");
}

}  // namespace legions
