// The queue through which windows open, one at a time.

#include <chrono>

#include "base/failure.h"
#include "base/log.h"
#include "engine/object/easy_caller.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/canvas.h"
#include "resources/caches/assets_dl_mgr.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/util/fading.h"
#include "ui/windows/holds_back_tips.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr float kFadeInSeconds = 0.3f;

}  // namespace

// Shared by the queue and the routine that opens the window. IsDone means that the task has left
// the queue, whether opened, failed or cancelled; the routine polls it while the template loads.
struct UIWindowMgr::OpenTask {
    std::string WindowName;
    bool Fade;
    OpenRecord data;
    bool IsDone = false;
};

// Null once loading is done means that no such window was found.
const Node* UIWindowMgr::WindowSource::top() const {
    return loaded ? &loaded->top() : builtIn.get();
}

void UIWindowMgr::open(std::string windowName, OpenRecord data) {
    if (!inst()) return logError("2 UIWindowMgr.inst is null");
    inst()->AddOpenTask(std::move(windowName), true, std::move(data));
}

void UIWindowMgr::openWithoutFade(std::string windowName, OpenRecord data) {
    if (inst()) inst()->AddOpenTask(std::move(windowName), false, std::move(data));
}

void UIWindowMgr::AddOpenTask(std::string windowName, bool fade, OpenRecord data) {
    UIDlgMgr::ShowLoadWaiting();
    openQueue_.push_back(std::make_shared<OpenTask>(OpenTask{std::move(windowName), fade, std::move(data)}));
    // One routine serves the whole queue; an open requested while it runs just joins the end.
    if (!pump_) pump_ = start(OpenRepeat());
}

void UIWindowMgr::TaskDequeue(const std::shared_ptr<OpenTask>& task) {
    task->IsDone = true;
    std::erase(openQueue_, task);
    // The waiting display stays until the last pending open has gone.
    if (openQueue_.empty()) UIDlgMgr::HideLoadWaiting();
}

/// For a window that will not come: what was covered for it must come back.
void UIWindowMgr::dropTask(std::shared_ptr<OpenTask> task) {
    if (isDebugBuild()) logInfo("close window :{}", task->WindowName);
    // The task is held by value because close() passes the queue's own element, which this call
    // erases.
    TaskDequeue(task);
    // While other opens are pending the front stays covered, as the next window will take it
    // anyway.
    if (openQueue_.empty() && coveredForOpening_) returnToTop();
}

// Does not give the front back: closeAll does so afterwards, and Reset clears the flag itself.
void UIWindowMgr::cancelAllTasks() {
    for (const auto& task : std::exchange(openQueue_, {})) task->IsDone = true;
    UIDlgMgr::HideLoadWaiting();
}

Routine UIWindowMgr::OpenRepeat() {
    // Waits a frame before the first window and between windows. The task stays at the front of
    // the queue while it loads, so that close() can still cancel it.
    for (co_await nextFrame(); !openQueue_.empty(); co_await nextFrame()) {
        const std::shared_ptr<OpenTask> task = openQueue_.front();
        const auto start = std::chrono::steady_clock::now();
        co_await openWindow(task);
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        if (isDebugBuild()) logInfo("open {0} done time:{1}", task->WindowName, taken.count());
    }
}

Routine UIWindowMgr::openWindow(std::shared_ptr<OpenTask> task) {
    if (task->WindowName.empty()) {
        logError("windows name is null or empty");
        co_return dropTask(task);
    }
    coverForOpening();
    const std::shared_ptr<WindowSource> source = findWindow(task->WindowName);
    co_await until([&] { return source->done || task->IsDone; });
    // Whoever cancelled the task has taken it off the queue already, so there is nothing to undo
    // here.
    if (task->IsDone) co_return;

    if (!source->top()) {
        logError("Can't find {} under UIWindowMgr's WindowPrefabs or Resources/UI/Prefabs/Windows/", task->WindowName);
    } else if (sceneStack_.empty()) {
        logError("there is no scene to open {} over", task->WindowName);
    } else {
        // Off the queue before the window is placed, so that a close() from its OnOpen no longer
        // finds this task and, with nothing else pending, closes the window.
        TaskDequeue(task);
        co_return placeWindow(*task, *source);
    }
    dropTask(task);
}

void UIWindowMgr::coverForOpening() {
    const Ref<Node> covered = getTopWindow();
    // The flag makes a run of failed or cancelled opens send OnBackground just once, to match the
    // single OnForeground from returnToTop.
    if (!std::exchange(coveredForOpening_, true) && covered) sendMessage(*covered, "OnBackground");
    logicWhenSceneShowOrCovered(false);
    // False keeps the event that is playing, which may be the one that opened this window.
    if (const Ref<UIScene> scene = topScene()) scene->hide(false);
}

void UIWindowMgr::placeWindow(const OpenTask& task, const WindowSource& source) {
    coveredForOpening_ = false;
    Node& frame = windowParentTemplate_->instantiate();
    frame.setName(task.WindowName + (task.data ? task.data->description() : ""));
    frame.keepAcrossScenes();
    frame.getOrAdd<CoversTips>().opened();
    frame.get<Canvas>().setSortingOrder(nextWindowCanvasSortingOrder_++);
    frame.child("UICanvasReferenceResolutionMask").setActive(!source.top()->find<UI_HalfScreenWindow>());
    const Ref<Node> window = makeWindow(source, frame.child("ResolutionFilter"));
    // On the stack before OnOpen is called, so the window already counts as the top one there.
    sceneStack_.back().windows.push_back({window, frame});

    // What lies below stays drawn until the fade-in ends, as the new window is translucent until
    // then. With a fade, OnOpen therefore runs before eventOpenWindow is raised; without one,
    // after it.
    const auto opened = whileAlive(this, [this, window] {
        hideAndShowWindows();
        if (window) eventOpenWindow.raise(*window);
        sceneBecomeVisibleOrNot();
    });
    if (task.Fade) {
        fadeIn(frame, kFadeInSeconds).onComplete(opened);
    } else {
        opened();
    }
    CallOnOpen(*window, task.data);
    UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_Com_open");
}

std::shared_ptr<UIWindowMgr::WindowSource> UIWindowMgr::findWindow(const std::string& name) const {
    const auto builtIn = builtInWindows_.find(name);
    if (builtIn == builtInWindows_.end()) return loadTemplate("UI/Prefabs/Windows/" + name);
    return std::make_shared<WindowSource>(WindowSource{.builtIn = builtIn->second, .done = true});
}

std::shared_ptr<UIWindowMgr::WindowSource> UIWindowMgr::loadTemplate(const std::string& path) {
    const auto source = std::make_shared<WindowSource>();
    // The callback shares ownership of the source, so a load that ends after its task was
    // cancelled still has somewhere to write.
    AssetsDLMgr::Inst().AsyncGet(
        path, [source](std::shared_ptr<Template> loaded) { *source = {.loaded = std::move(loaded), .done = true}; });
    return source;
}

Node& UIWindowMgr::makeWindow(const WindowSource& source, Node& parent) const {
    // A singleton is moved into the frame itself and keeps its state between openings; every other
    // window is a fresh copy. Opening a singleton that is already open pulls it out of its earlier
    // frame, which discard allows for.
    const bool moves = source.builtIn && isSingleton(*source.builtIn);
    Node& window = moves ? *source.builtIn : source.top()->copy(&parent);
    if (moves) window.setParent(&parent);
    window.setActive(true);
    return window;
}

bool UIWindowMgr::CallOnOpen(Node& window, const OpenRecord& data) {
    EasyCaller::Arguments arguments;
    if (data) arguments.emplace_back(std::shared_ptr<Payload>(data));
    // Starts as true, so that an OnOpen which fails partway is not reported as missing.
    bool called = true;
    guarded("OnOpen of " + window.name(), [&] {
        called = data ? EasyCaller::CallMethod(window, "OnOpen", arguments)
                      : EasyCaller::CallMethodWithDefaultValue(window, "OnOpen");
    });
    return called;
}

}  // namespace legions
