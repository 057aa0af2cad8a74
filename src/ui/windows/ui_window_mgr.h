#pragma once

#include <map>
#include <optional>

#include "ui/windows/open_data.h"
#include "ui/windows/ui_scene.h"

namespace legions {

class Camera;
class Canvas;
class Presentation;
class Template;

/// Opens and closes every window, tip and interface scene. See docs/windows.md.
///
/// A window's components may describe "OnOpen" (with its open record), "OnBackground", "OnForeground" and
/// "OnBeforeClose". Where a static operation does not say otherwise, it does nothing while there is no manager.
class UIWindowMgr final : public Component {
public:
    /// After a window has faded in, and when one starts closing.
    Event<Node&> eventOpenWindow;
    Event<> eventCloseWindow;

    /// Parents for full-screen effects.
    Ref<Node> HireContainer;
    Ref<Node> AmassEffectContainer;

    /// The parts of the town scene in which the forced guide looks for its targets.
    Ref<Node> UIMainButtonRoot;
    Ref<Node> UIPlayerInfo;
    Ref<Node> UIGuideIcon;

    UIWindowMgr();
    ~UIWindowMgr() override;
    void describe(Fields& f) override;

    /// Empty until the main interface has been loaded.
    static Ref<UIWindowMgr> inst();

    // Windows.

    /// Queues the window; they open one at a time, from the next frame on.
    static void open(std::string windowName, OpenRecord data = nullptr);
    static void openWithoutFade(std::string windowName, OpenRecord data = nullptr);

    /// Cancels the newest pending open if there is one; else closes the top window.
    static void close();
    /// Closes the window if it is the top one, and leaves a window that is still opening to come over what is left.
    static void closeSelf(const Node& window);

    /// Without messages, events or fades; pending opens are cancelled.
    static void closeAll();
    static void closeUntilSelf(const Node& window);

    /// Lets a top window with `ICustomClose` close itself.
    static void closeWithCustom();
    static bool isSelfTop(const Node& window);

    /// Hands the record to the first component of the window that has a fitting "OnOpen"; false when none has.
    static bool CallOnOpen(Node& window, const OpenRecord& data);

    Ref<Node> getTopWindow() const;

    /// The windows of the top scene, from the bottom up.
    std::vector<Ref<Node>> getTopWindowStack() const;
    bool isOpeningWindow() const { return !openQueue_.empty(); }

    /// The drawing order of the top window's frame.
    std::optional<int> topSortingOrder() const;

    /// Lends a drawing order above the open windows, and takes it back.
    int GetGroupChatSortingOrder();
    void ReleaseSortingOrder();

    // Scenes and their events.

    /// Pushes the scene, or goes back to it if it is on the stack; only then is `param` opened.
    static void showScene(const std::string& sceneName, const std::optional<OpenWindowParam>& param = std::nullopt);
    Ref<Node> getTopScene() const;
    Ref<UIScene> townScene() const { return townScene_; }

    /// The parameter of `pay_push` is an OpenWindowParam.
    static void UISceneEvent_add(UIScene::EventType type, Argument param = nullptr);
    static void UISceneEvent_setFinished(bool isForceGuideFinished = false);
    /// No event of the town starts while the flow changes scenes; the next one plays once the change is over.
    static void setChangingScene(bool changing);
    bool isChangingScene() const { return changingScene_; }
    static void UISceneEvent_removeAll(const std::function<bool(const UIScene::Event&)>& matches);
    static void UISceneEvent_removeAll(UIScene::EventType type);

    /// Such a window is not on the stack; closing the last one finishes the town's current event.
    static void open_sceneEventWindow(std::string windowName, OpenRecord data = nullptr);
    static void close_sceneEventWindow();
    std::vector<Ref<Node>> currentSceneEventWindows() const;

    // Tips.

    /// There is one at a time, and a tap beside it hides it.
    static void showTips(std::string tipName, Vec3 worldPosition, OpenRecord data = nullptr);
    static void hideTips();
    void HideTips();
    Ref<Node> currentTips() const { return curTips_; }

    /// For a tip that destroys itself.
    static void ShowCustomHideTips(std::string tipName, OpenRecord data = nullptr);

    // Presentations and guides.

    /// Hides every canvas and camera but these two, until `showCanvasAndCamera`.
    static void hideCanvasAndCamera(const Canvas* keptCanvas, const Camera* keptCamera);
    static void showCanvasAndCamera();

    /// While it is shown, the filter takes every tap that reaches it.
    static void showCanvasRaycastFilter(Vec2 center, Vec2 size);
    static void hideCanvasRaycastFilter();
    static void forceGuide(const std::string& sequence);
    bool isForceGuiding() const;

    /// Leaves no scene, window, tip, dialog or pending open, nor any of the long-lived panels: the manager outlives a
    /// reconnection, and they bound to the session before it. The town that the next session enters makes them anew.
    static void Reset();

private:
    struct OpenTask;

    struct FramedWindow {
        Ref<Node> window;
        Ref<Node> frame;
    };

    struct SceneLevel {
        Ref<Node> scene;
        std::vector<FramedWindow> windows;

        void setActive(bool active) const;
    };

    /// The tree that a window is made from, and what keeps it in memory.
    struct WindowSource {
        std::shared_ptr<Template> loaded;
        Ref<Node> builtIn;
        bool done = false;

        const Node* top() const;
    };

    void onCreate() override;
    void onDestroy() override;

    // window_opening.cpp
    void AddOpenTask(std::string windowName, bool fade, OpenRecord data);
    void TaskDequeue(const std::shared_ptr<OpenTask>& task);
    void dropTask(std::shared_ptr<OpenTask> task);
    void cancelAllTasks();
    Routine OpenRepeat();
    Routine openWindow(std::shared_ptr<OpenTask> task);
    void coverForOpening();
    void placeWindow(const OpenTask& task, const WindowSource& source);
    std::shared_ptr<WindowSource> findWindow(const std::string& name) const;
    static std::shared_ptr<WindowSource> loadTemplate(const std::string& path);
    Node& makeWindow(const WindowSource& source, Node& parent) const;

    // ui_window_mgr.cpp
    const FramedWindow* top() const;
    void closeTop();
    void discard(const FramedWindow& closed);
    void discardAll(std::vector<FramedWindow> windows);
    bool isSingleton(const Node& window) const;
    void returnToTop();
    void logicWhenSceneShowOrCovered(bool sceneShown);
    void hideAndShowWindows();
    void sceneBecomeVisibleOrNot();
    void initCanvasOrder();
    void CheckReturnSorttingOrder();

    // window_scenes.cpp
    void openScene_(const std::string& sceneName);
    void returnToScene(size_t level, const std::optional<OpenWindowParam>& param);
    void adoptTownScene(Node& scene);
    /// Out of sight at once, and gone at the end of the frame: nothing finds an old panel beside a new one.
    void dropPanels();
    void popScene();
    Ref<UIScene> topScene() const;
    Routine openSceneEventWindow(std::string windowName, OpenRecord data);
    void afterSceneEventWindow();

    // window_tips.cpp
    Routine showTipsRoutine(std::string tipName, Vec3 worldPosition, OpenRecord data);
    Routine showCustomHideTipsRoutine(std::string tipName, OpenRecord data);

    std::shared_ptr<Template> windowParentTemplate_;
    std::shared_ptr<Template> windowParentTemplate_sceneEvent_;
    std::vector<std::string> singletonWindows_;
    Ref<Node> blockPanel_;
    Ref<Node> tipsBlockPanel_;
    Ref<Node> scenes_;
    Ref<Node> windows_;
    Ref<Node> tips_;
    Ref<Node> customHideTips_;
    Ref<Node> sceneEventWindowContainer_;
    Ref<Node> panels_;
    Ref<Node> canvasRaycastFilter_;

    std::vector<SceneLevel> sceneStack_;
    std::vector<FramedWindow> sceneEventWindows_;
    std::vector<std::shared_ptr<OpenTask>> openQueue_;
    std::map<std::string, Ref<Node>> builtInWindows_;
    RoutineHandle pump_;
    /// The front has been taken for a window that has yet to appear.
    bool coveredForOpening_ = false;
    /// The panels have gone with their session, until the town of the next one is shown.
    bool panelsDropped_ = false;
    int nextWindowCanvasSortingOrder_ = 0;
    int customSortingOrder_ = 0;
    Ref<UIScene> townScene_;
    Ref<Node> curTips_;
    std::unique_ptr<Presentation> presentation_;
    bool changingScene_ = false;
};

}  // namespace legions
