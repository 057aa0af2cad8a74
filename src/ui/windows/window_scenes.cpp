// The stack of interface scenes, the town's events, and the windows that those open.

#include <utility>

#include "base/log.h"
#include "engine/object/easy_caller.h"
#include "engine/templates/template.h"
#include "resources/asset_bundle_mgr.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/interface_panel.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/windows/holds_back_tips.h"
#include "ui/windows/scene_event_actions.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_window_mgr.h"
#include "ui/windows/window_hooks.h"

namespace legions {
namespace {

// Null when there is no manager or no town scene. The callers below test for it, so a scene event
// asked for without a town is dropped with this warning.
Ref<UIScene> town() {
    const Ref<UIScene> scene = UIWindowMgr::inst() ? UIWindowMgr::inst()->townScene() : nullptr;
    if (!scene) logWarning("Town UIScene is null!");
    return scene;
}

}  // namespace

Ref<Node> UIWindowMgr::getTopScene() const {
    return sceneStack_.empty() ? nullptr : sceneStack_.back().scene;
}

Ref<UIScene> UIWindowMgr::topScene() const {
    return getTopScene() ? getTopScene()->find<UIScene>() : nullptr;
}

// Where the scene stands in the stack decides the way: absent, it is opened on top; on top
// already, the call only logs; lower down, what covers it is popped. With A, B and C stacked,
// asking for B pops C, and asking for D covers C.
void UIWindowMgr::showScene(const std::string& sceneName, const std::optional<OpenWindowParam>& param) {
    if (!inst()) return logError("1 UIWindowMgr.inst is null");
    if (auto* chat = windowHooks::groupChat(); chat && chat->isShowing()) chat->Hide();
    const std::vector<SceneLevel>& stack = inst()->sceneStack_;
    // Scenes are told apart by node name alone, and an instantiated node carries the "(Clone)"
    // suffix, so renaming a scene's node would make it look absent and open it a second time.
    const auto found =
        std::ranges::find(stack, sceneName + "(Clone)", [](const SceneLevel& level) { return level.scene->name(); });
    if (found == stack.end()) {
        // The town lies under every other scene: entered anew, as after a restart that kept a battle's scene, it takes
        // the place of what the stack held, which would otherwise be returned to and take the town away.
        if (sceneName == "UIS_Town")
            while (!stack.empty()) inst()->popScene();
        inst()->openScene_(sceneName);
    } else if (found + 1 == stack.end()) {
        logError("Target UIScene({0}) is already on the top of the stack!", sceneName);
    } else {
        inst()->returnToScene(found - stack.begin(), param);
    }
}

// The template is looked up before anything is touched, so a missing one leaves the stack and the
// scene on top as they were on entry.
void UIWindowMgr::openScene_(const std::string& sceneName) {
    const auto source = AssetBundleMgr::Load<Template>("UI/Prefabs/Scenes/" + sceneName);
    if (!source) return logError("Can't find {} under UIWindowMgr's ScenePrefabs.", sceneName);
    // `true` marks a scene that is covered and may be returned to; popScene() passes `false` for
    // one that goes for good.
    if (const Ref<UIScene> covered = topScene()) covered->hide(true);
    if (!sceneStack_.empty()) sceneStack_.back().setActive(false);

    Node& scene = source->instantiate(scenes_.get());
    scene.setActive(true);
    // From here topScene() yields the new scene, so the covered one had to be hidden and switched
    // off before this push.
    sceneStack_.push_back({scene, {}});
    initCanvasOrder();
    if (sceneName == "UIS_Town") adoptTownScene(scene);
    returnToTop();
}

// The exchange reads and clears `panelsDropped_` in one step, so the main panels are made once for
// each loss and not at every entry into the town.
void UIWindowMgr::adoptTownScene(Node& scene) {
    UIMainButtonRoot = scene.findDescendant("UI_Buttons");
    UIPlayerInfo = scene.findDescendant("UI_PlayerInfo");
    UIGuideIcon = scene.findDescendant("UI_TaskArea");
    townScene_ = scene.find<UIScene>();
    // The town of a session after a lost connection, whose panels went with the last one.
    if (std::exchange(panelsDropped_, false)) InterfacePanel::createAll(InterfacePanel::Host::Main, *panels_);
    windowHooks::townSceneCreated();
}

// `level` counts from the bottom, starting at 0. With four scenes and level 1, scenes go while the
// size is above 2, which leaves indices 0 and 1. The scenes between are never switched on, as only
// the last one left is.
void UIWindowMgr::returnToScene(size_t level, const std::optional<OpenWindowParam>& param) {
    while (sceneStack_.size() > level + 1) popScene();
    sceneStack_.back().setActive(true);
    initCanvasOrder();
    // Windows left open in this scene keep their canvas order, so the next one must start above
    // them: with the top one at 120 it gets 121.
    if (top()) nextWindowCanvasSortingOrder_ = *topSortingOrder() + 1;
    // A window still open in the scene covers it, so the scene counts as shown only when there is
    // none.
    logicWhenSceneShowOrCovered(!top());
    if (top() || !param) returnToTop();
    // With a window to come the scene's events must wait, but not for ever if that window fails.
    if (param && !top()) coveredForOpening_ = true;
    if (param) open(param->windowName, param->openData);
    sceneBecomeVisibleOrNot();
}

// The stack must not be empty, which both callers test. The level is taken off the stack before
// its windows are discarded, and the scene's node is destroyed last.
void UIWindowMgr::popScene() {
    if (const Ref<UIScene> scene = topScene()) scene->hide(false);
    SceneLevel level = std::move(sceneStack_.back());
    sceneStack_.pop_back();
    discardAll(std::move(level.windows));
    if (level.scene) level.scene->destroy();
}

// The loop runs over a copy, so windows opened or closed while a frame is being switched cannot
// invalidate it.
void UIWindowMgr::SceneLevel::setActive(bool active) const {
    for (const FramedWindow& open : std::vector(windows)) open.frame->setActive(active);
    scene->setActive(active);
}

void UIWindowMgr::UISceneEvent_add(UIScene::EventType type, Argument param) {
    // An event of a feature that is not built yet has no action: it would only wait its turn to log that.
    if (!hasSceneEventAction(type)) return;
    if (const Ref<UIScene> scene = town()) scene->addEvent(false, type, std::move(param));
}

// The argument is ignored: whatever is passed, the town's current event counts as finished.
void UIWindowMgr::UISceneEvent_setFinished(bool) {
    if (const Ref<UIScene> scene = town()) scene->setEventFinished();
}

// The flag is cleared before the events resume, so an event that starts at once already finds the
// change over.
void UIWindowMgr::setChangingScene(bool changing) {
    if (!inst()) return;
    inst()->changingScene_ = changing;
    if (const Ref<UIScene> scene = town(); scene && !changing) scene->resumeEvents();
}

void UIWindowMgr::UISceneEvent_removeAll(const std::function<bool(const UIScene::Event&)>& matches) {
    if (const Ref<UIScene> scene = town()) scene->removeAll(matches);
}

void UIWindowMgr::UISceneEvent_removeAll(UIScene::EventType type) {
    if (const Ref<UIScene> scene = town()) scene->RemoveAll(type);
}

void UIWindowMgr::open_sceneEventWindow(std::string windowName, OpenRecord data) {
    if (data) data->IsSceneEventWindow = true;
    if (inst()) inst()->start(inst()->openSceneEventWindow(std::move(windowName), std::move(data)));
}

// The arguments are taken by value because the routine goes on after its caller has returned. The
// scene is marked covered before loading starts, not when the window appears.
Routine UIWindowMgr::openSceneEventWindow(std::string windowName, OpenRecord data) {
    logicWhenSceneShowOrCovered(false);
    UIDlgMgr::ShowLoadWaiting();
    const std::shared_ptr<WindowSource> source = findWindow(windowName);
    co_await until([&] { return source->done; });
    // The waiting sign is shared with the ordinary windows, so it stays while any of those are
    // still queued.
    if (openQueue_.empty()) UIDlgMgr::HideLoadWaiting();
    if (!source->top()) {
        logError("Can't find {} under UIWindowMgr's WindowPrefabs.", windowName);
        // A window that cannot be found must still end its event, or the town would go on waiting
        // for it.
        co_return afterSceneEventWindow();
    }

    // Read from the template, since it decides under which child of the frame the window is made.
    const bool isHalf = static_cast<bool>(source->top()->find<UI_HalfScreenWindow>());
    Node& frame = windowParentTemplate_sceneEvent_->instantiate(sceneEventWindowContainer_.get());
    frame.setName(windowName);
    frame.getOrAdd<CoversTips>().opened();
    frame.child("UICanvasReferenceResolutionMask").setActive(!isHalf);
    Node& window = makeWindow(*source, frame.child(isHalf ? "Half" : "Full"));
    if (const Ref<UIWindow> decoration = window.find<UIWindow>()) decoration->IsSceneEventOpen = true;
    // Listed before it is told that it is open, because close_sceneEventWindow() takes the last
    // one listed.
    sceneEventWindows_.push_back({window, frame});
    CallOnOpen(window, data);
    eventOpenWindow.raise(window);
}

void UIWindowMgr::close_sceneEventWindow() {
    if (!inst() || inst()->sceneEventWindows_.empty()) return;
    UIWindowMgr& self = *inst();
    self.discard(self.sceneEventWindows_.back());
    self.sceneEventWindows_.pop_back();
    UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_Com_close");
    if (!self.townScene_) logError("TownScene is null!!!");
    self.afterSceneEventWindow();
}

// With two event windows open, closing the first does nothing here and closing the second finishes
// the event. The scene stays covered while an ordinary window is open or on its way, but the event
// is finished all the same.
void UIWindowMgr::afterSceneEventWindow() {
    if (!sceneEventWindows_.empty()) return;
    if (!top() && !coveredForOpening_) logicWhenSceneShowOrCovered(true);
    if (townScene_) townScene_->setEventFinished();
}

std::vector<Ref<Node>> UIWindowMgr::currentSceneEventWindows() const {
    std::vector<Ref<Node>> windows;
    for (const FramedWindow& open : sceneEventWindows_) windows.push_back(open.window);
    return windows;
}

}  // namespace legions
