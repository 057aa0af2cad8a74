/*
 * Drives the window manager through an interface rig and checks what it leaves behind: the stack,
 * the canvases' sorting orders, the cameras' culling masks and the node counts. The test windows
 * carry a component that writes its callbacks into one shared log, so a test can compare the whole
 * order of events at once. A request made straight to UIWindowMgr is still pending when it
 * returns, so the tests let time pass with settle() or step() before they look. The rig's own
 * open() is followed by checks at once. Errors that a test provokes are announced beforehand with
 * ExpectedError.
 */
#include <gmock/gmock.h>

#include "base/failure.h"
#include "engine/assets/assets.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/time.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/world/camera.h"
#include "support/base/expected_error.h"
#include "support/interface/interface_rig.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/popups/ui_rule.h"
#include "ui/windows/holds_back_tips.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/window_hooks.h"

namespace legions {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using EventType = UIScene::EventType;

// Written by the windows' callbacks and by the guide hooks of the scene event tests, and emptied
// by the fixture's constructor, so that no test sees the entries of another.
std::vector<std::string> heard;

// A window opened without data still gets a default-built one, which is why the log can say "open
// unnamed".
struct Named : OpenData {
    explicit Named(std::string name = "unnamed") : name(std::move(name)) {}
    std::string name;
};

// Its methods are bound by the names given in describe(), so those strings must stay as the window
// manager calls them. Each entry is the event and the name that came with the open data, as in
// "back a".
class Listening : public Component {
public:
    void describe(Fields& f) override {
        f.method("OnOpen", &Listening::OnOpen);
        f.method("OnBackground", &Listening::OnBackground);
        f.method("OnForeground", &Listening::OnForeground);
        f.method("OnBeforeClose", &Listening::OnBeforeClose);
    }

private:
    void OnOpen(const Named& data) {
        name_ = data.name;
        // The name is kept before the failure and the entry would come after it, so a broken
        // window never logs "open broken", yet its later callbacks do log under its name.
        if (name_ == "broken") fail("no such hero");
        heard.push_back("open " + name_);
    }
    void OnBackground() { heard.push_back("back " + name_); }
    void OnForeground() { heard.push_back("front " + name_); }
    void OnBeforeClose() { heard.push_back("close " + name_); }

    std::string name_;
};

// Takes the closing into its own hands: the close button leads here, and as nothing here closes
// the window, it stays on the stack.
class Stubborn final : public Component, public ICustomClose {
    void OnCustomClose() override { heard.push_back("custom"); }
};

// The templates below name both classes in their "with" attributes, which needs them registered.
LEGIONS_COMPONENT(Listening);
LEGIONS_COMPONENT(Stubborn);

class Windows : public testing::Test, public InterfaceRig {
protected:
    Windows() {
        heard.clear();
        templates.add("Full", R"(<Window title="ui_ok" with="Listening" helpContent="ui_tips_isQuitGame"/>)");
        templates.add("Half", R"(<Dialog title="ui_ok" size="400 300" with="Listening"/>)");
        templates.add("Custom", R"(<Dialog title="ui_ok" size="400 300" with="Stubborn"/>)");
        templates.add("Tip", R"(<TipPanel size="100" at="center" with="Listening"/>)");
    }

    // Position 0 is the window opened first. The position must be on the stack, since at() throws
    // beyond it, and the window must lie under a canvas, since the result of findUp is not
    // checked.
    static Canvas& canvasOf(size_t position) { return *windows().getTopWindowStack().at(position)->findUp<Canvas>(); }
    static size_t depth() { return windows().getTopWindowStack().size(); }
    static bool isSceneDrawn() { return windows().getTopScene()->findUp<Canvas>()->enabled(); }
    // Three things must hold at once: the town is shown, no panel blocks its input, and nothing is
    // being waited for. An opening that fails or is cancelled has to give all three back.
    bool isSceneFree() const {
        return windows().townScene()->isShown() && !isShown("BlockPanel") && !UIDlgMgr::isWaiting();
    }

    /// Lets the town play what has been queued.
    static void replayTown() {
        // The queue is played when the scene is shown, so a town that is on show already has to be
        // hidden first.
        windows().townScene()->hide(false);
        windows().townScene()->show();
    }
};

TEST_F(Windows, OpenInTurnAndTellEachOther) {
    // Both are asked for before either has opened, so the second has to wait its turn behind the
    // first.
    UIWindowMgr::open("Full", Named("a"));
    UIWindowMgr::open("Half");
    EXPECT_TRUE(UIDlgMgr::isWaiting());
    settle();
    EXPECT_EQ(canvasOf(1).sortingOrder(), canvasOf(0).sortingOrder() + 1);
    UIWindowMgr::close();
    UIWindowMgr::close();
    // Two windows were open, so this third close finds none. It must do no harm, and the log below
    // holds just two closings.
    UIWindowMgr::close();
    // The covered window is told before the new one opens, and told again only after that one has
    // closed.
    EXPECT_THAT(heard, ElementsAre("open a", "back a", "open unnamed", "close unnamed", "front a", "close a"));
    EXPECT_TRUE(isSceneFree());
}

TEST_F(Windows, WhatIsCoveredIsNotDrawn) {
    Camera& camera = Node::create("Camera").add<Camera>();
    // One layer is left out so that a mask given back differs from one merely set to all layers.
    const LayerMask mask = camera.cullingMask = LayerMask::all().without(9);
    // Three dialogs still leave the scene drawn behind them; the fourth turns it off.
    for (int i = 0; i < 3; ++i) open("Half");
    EXPECT_TRUE(isSceneDrawn());
    open("Half");
    EXPECT_FALSE(isSceneDrawn());
    UIWindowMgr::closeAll();
    EXPECT_EQ(camera.cullingMask, mask);

    // The upper full window hides both below it. Once it closes, the dialog and the full window
    // under it are drawn together, as a dialog does not hide what it lies on.
    for (const char* name : {"Full", "Half", "Full"}) open(name);
    EXPECT_EQ(camera.cullingMask, LayerMask::none());
    EXPECT_FALSE(canvasOf(0).enabled() || canvasOf(1).enabled());
    UIWindowMgr::close();
    EXPECT_TRUE(canvasOf(0).enabled() && canvasOf(1).enabled());
}

TEST_F(Windows, AnOpeningThatFailsGivesTheFrontBack) {
    // Lives to the end of the test, so it also covers the second opening of "Nothing" further
    // down.
    const ExpectedError missing("Can't find Nothing under");
    const ExpectedError nameless("windows name is null or empty");
    open("Nothing");
    open("");
    EXPECT_TRUE(isSceneFree());

    UIWindowMgr::open("Full");
    // A single step starts the opening without finishing it, so the close falls into the loading
    // and OnOpen is never reached.
    step();
    UIWindowMgr::close();
    settle();
    EXPECT_TRUE(isSceneFree()) << "it was cancelled while its template was loading";
    EXPECT_THAT(heard, IsEmpty());

    const ExpectedError thrown("no such hero");
    UIWindowMgr::open("Half", Named("broken"));
    UIWindowMgr::open("Half", Named("b"));
    open("Nothing");
    // The window whose OnOpen failed stays in the stack and is sent to the back when "b" opens.
    // "b" goes back in turn for the missing window and is brought to the front again when that one
    // fails.
    EXPECT_THAT(heard, ElementsAre("back broken", "open b", "back b", "front b"));
}

TEST_F(Windows, CloseByButtonAndShadeButNotByATapOnTheDialog) {
    // Opening, closing and tapping must all work while the game's time stands still.
    Time::setScale(0);
    open("Full");
    open("Half");
    // This point lies on the 400 by 300 dialog and must not close it; the next, at x 20, lies
    // beside it on the shade and does.
    tapAt({568, 320});
    EXPECT_EQ(depth(), 2);
    tapAt({20, 320});
    EXPECT_EQ(depth(), 1);
    settle();

    tap("help");
    waitForText("Leave the game?");
    // Closes what lies above the given window but not the window itself, so one tap on its close
    // button then empties the stack.
    UIWindowMgr::closeUntilSelf(*windows().getTopWindowStack()[0]);
    settle();
    tap(kCloseButtonName);
    EXPECT_EQ(depth(), 0);

    open("Custom");
    tap(kCloseButtonName);
    EXPECT_EQ(heard.back(), "custom");
    EXPECT_EQ(depth(), 1);
}

TEST_F(Windows, TheRulesJoinNumberedTextsBeforeTranslating) {
    // The keys carry spaces and a line break that must not hinder the lookup. The numbered texts
    // I, II, III, IV and V are joined with nothing between them, which reads "IIIIIIIVV".
    open("UI_Rule", Ruledata(" ui_ok ", " cn_num_\n", true, true));
    EXPECT_THAT(textOf("content"), testing::StartsWith("IIIIIIIVV"));
}

TEST_F(Windows, OpeningAndClosingLeavesNothingBehind) {
    // One opening goes ahead of the count, so that whatever the first one leaves for good is
    // already in it.
    open("Full");
    UIWindowMgr::close();
    settle();
    const size_t nodes = Engine::nodeCount();
    for (int i = 0; i < 50; ++i) {
        UIWindowMgr::open("Full");
        // Closes after 0 to 11 steps, so that over fifty rounds the close meets the opening at
        // every one of these delays at least four times.
        step(i % 12);
        UIWindowMgr::close();
    }
    settle();
    EXPECT_EQ(Engine::nodeCount(), nodes);
    EXPECT_EQ(Engine::keptCount(), 0);
}

TEST_F(Windows, ASingletonIsMovedAndParked) {
    // The manager is to be loaded again from a changed template, so what the rig has set up goes
    // first.
    Engine::reset();
    std::string manager = *Assets::read("templates/interface/ui_main.xml");
    // Replaces the 12 characters of "<UIWindowMgr" by the same tag with one more attribute. If the
    // template no longer held them, replace() would throw.
    manager.replace(manager.find("<UIWindowMgr"), 12, R"(<UIWindowMgr SingletonWindows="Only")");
    const std::string container = R"(<Node name="Windows" active="false")";
    // The two extra characters are the "/>" of the empty node, which becomes an open tag around
    // one child, "Only". The template has to be added before the scene loads it.
    manager.replace(manager.find(container), container.size() + 2, container + R"(><Node name="Only"/></Node>)");
    templates.add("ui_main", manager);
    Scenes::loadNow("ui_main");
    UIWindowMgr::showScene("UIS_Town");

    open("Only");
    const Ref<Node> window = windows().getTopWindow();
    UIWindowMgr::close();
    open("Only");
    // The same node must come back, not a new one built from a template.
    EXPECT_EQ(windows().getTopWindow(), window);
    EXPECT_TRUE(window->activeInTree()) << "the end of the first fade must not take it away again";
    UIWindowMgr::closeAll();
    step();
    EXPECT_EQ(window->parent()->name(), "Windows");
}

TEST_F(Windows, TheTownGetsItsWindowsBackAfterABattle) {
    open("Half", Named("town"));
    // Kept to show later that the orders go on from the town's own window, whatever the battle has
    // used meanwhile.
    const int order = canvasOf(0).sortingOrder();
    templates.add("field", "<Node/>");
    Scenes::loadNow("field");
    UIWindowMgr::showScene("UIS_Battle");
    EXPECT_FALSE(isShown("Half"));
    open("Full", Named("battle"));
    {
        const ExpectedError again("Target UIScene(UIS_Battle) is already on the top");
        const ExpectedError missing("Can't find UIS_Moon");
        UIWindowMgr::showScene("UIS_Battle");
        UIWindowMgr::showScene("UIS_Moon");
        EXPECT_TRUE(isShown("Full"));
    }
    UIWindowMgr::showScene("UIS_Town", OpenWindowParam{"Half", Named("next")});
    settle();
    // The town's window comes to the front and goes back once more as the asked-for window opens
    // over it. The battle's window goes with its scene and logs no closing.
    EXPECT_THAT(heard, ElementsAre("open town", "open battle", "front town", "back town", "open next"));
    EXPECT_EQ(canvasOf(1).sortingOrder(), order + 1);
    EXPECT_FALSE(isShown("Full"));
}

TEST_F(Windows, SceneEventsPlayByTypeAndWaitForWindows) {
    const auto guide = windowHooks::startForceGuide.fill([](const std::string& name) { heard.push_back(name); });
    // Added out of order on purpose: the forced guide plays first, then the offer, then the mount
    // guide, whichever was added first.
    UIWindowMgr::UISceneEvent_add(EventType::mount_first, "last");
    UIWindowMgr::UISceneEvent_add(EventType::pay_push, OpenWindowParam{"Half", Named("offer")});
    UIWindowMgr::UISceneEvent_add(EventType::guide_force, "first");
    UIWindowMgr::UISceneEvent_add(EventType::guide_force_after_talk_start, "removed");
    UIWindowMgr::UISceneEvent_removeAll(EventType::guide_force_after_talk_start);
    replayTown();
    UIWindowMgr::UISceneEvent_add(EventType::function_unlocked_guide, "late");
    // "first" opened no window that could end it, so its event has to be ended by hand before the
    // offer can open.
    UIWindowMgr::UISceneEvent_setFinished();
    settle();
    EXPECT_THAT(heard, ElementsAre("first", "open offer"));
    // Closing the offer ends its event and lets "last" play; the next call ends that one, and
    // "late", added while the queue was running, comes at the end.
    UIWindowMgr::close();
    UIWindowMgr::UISceneEvent_setFinished();
    EXPECT_THAT(heard, ElementsAre("first", "open offer", "close offer", "last", "late"));
}

TEST_F(Windows, ASceneEventEndsWithItsWindowOrItsFailure) {
    const auto guide = windowHooks::startForceGuide.fill([](const std::string& name) {
        if (name == "Half" || name == "Nothing") return UIWindowMgr::open_sceneEventWindow(name, Named(name));
        heard.push_back(name);
    });
    const ExpectedError missing("Can't find Nothing");
    // The first event fails to open and ends with that, the second lasts as long as its window,
    // and the third shows that the queue went on.
    for (const char* name : {"Nothing", "Half", "after"}) UIWindowMgr::UISceneEvent_add(EventType::guide_force, name);
    // A feature that is not there has no action for its events, so they are not queued, and log nothing.
    UIWindowMgr::UISceneEvent_add(static_cast<EventType>(99));
    UIWindowMgr::UISceneEvent_add(EventType::launch_benefits);
    replayTown();
    settle();
    // A scene event's window is on screen but not on the window stack.
    EXPECT_EQ(depth(), 0);
    EXPECT_THAT(heard, ElementsAre("open Half"));
    tap(kCloseButtonName);
    EXPECT_THAT(heard, ElementsAre("open Half", "after"));
    UIWindowMgr::UISceneEvent_setFinished();
    EXPECT_TRUE(isSceneFree());
}

// A tip that fades by itself waits behind a window or a scene's popup that opened after it came, over its place, not
// behind those that were open before; and behind a box, drawn above it, whenever that came.
TEST_F(Windows, ATipWaitsBehindWhatOpenedAfterItOverItsPlaceOrIsDrawnAboveIt) {
    // The banner covers the whole screen, so that whatever opens lies over it; the corner is 10 by
    // 10 and lies wholly outside.
    templates.add("Banner", R"(<Panel size="* *"/>)");
    templates.add("Corner", R"(<Panel size="10 10" at="top-left" pos="-50 50"/>)");
    const Ref<Node> tips = Node::findAnywhere("CustomHideTips");
    ASSERT_TRUE(tips);
    Node& banner = Assets::load<Template>("Banner")->instantiate(tips.get());
    Node& offScreen = Assets::load<Template>("Corner")->instantiate(tips.get());
    open("Half");
    // The count of openings serves as the tip's time of arrival: what opened up to now was there
    // before it, what opens next came after.
    const uint64_t came = CoversTips::openings();
    EXPECT_FALSE(isTipHeld(banner, came)) << "the window was there before";
    open("Half");
    EXPECT_TRUE(isTipHeld(banner, came));
    EXPECT_FALSE(isTipHeld(offScreen, came)) << "nothing lies off the screen";
    UIWindowMgr::close();
    settle();
    EXPECT_FALSE(isTipHeld(banner, came));

    UIWindowMgr::open_sceneEventWindow("Half");
    settle();
    EXPECT_TRUE(isTipHeld(banner, came)) << "a scene's popup";
    UIWindowMgr::close_sceneEventWindow();
    settle();
    EXPECT_FALSE(isTipHeld(banner, came));

    UIDlgMgr::messageBox({}, "ui_ok");
    settle();
    // The count is read after the box has opened, so by order of arrival alone the tip would not
    // be held.
    EXPECT_TRUE(isTipHeld(banner, CoversTips::openings())) << "a box, drawn above the tips, came before the tip";
}

TEST_F(Windows, OneTipShowsAtATimeUntilATapBesideIt) {
    UIWindowMgr::showTips("Tip", {200, 200, 0});
    // The second tip takes the place of the first, so one clone is left, at the later position.
    UIWindowMgr::showTips("Tip", {400, 300, 0});
    settle();
    ASSERT_EQ(findAll("Tip(Clone)").size(), 1);
    EXPECT_EQ(windows().currentTips()->position(), Vec3(400, 300, 0));
    // Lands beside the tip and closes it. The tip asked for next has no template, and it must
    // leave neither a node nor a blocked scene.
    tapAt({900, 500});
    UIWindowMgr::showTips("Nothing", {});
    settle();
    EXPECT_FALSE(isShown("Tip(Clone)"));
    EXPECT_TRUE(isSceneFree());
}

TEST_F(Windows, APresentationGivesBackWhatItTook) {
    Camera& camera = Node::create("Camera").add<Camera>();
    const LayerMask mask = camera.cullingMask = LayerMask::all().without(9);
    // One canvas has an alpha of its own to be given back, the other has no group, so hiding has
    // to add one and showing has to remove it.
    Node& dimmed = Template::parse(R"(<Canvas with="AlphaGroup" alpha="0.5"/>)")->instantiate();
    Node& plain = Template::parse("<Canvas/>")->instantiate();
    open("Full");
    UIWindowMgr::hideCanvasAndCamera(nullptr, nullptr);
    // Hidden twice but shown once below: the second call must not take the hidden state for the
    // one to give back.
    UIWindowMgr::hideCanvasAndCamera(nullptr, nullptr);
    // Closing a full window would draw the scene again, but not while the presentation still holds
    // it.
    UIWindowMgr::close();
    EXPECT_EQ(plain.get<AlphaGroup>().alpha(), 0);
    EXPECT_EQ(camera.cullingMask, LayerMask::none());

    UIWindowMgr::showCanvasAndCamera();
    EXPECT_EQ(camera.cullingMask, mask);
    EXPECT_EQ(dimmed.get<AlphaGroup>().alpha(), 0.5f);
    EXPECT_FALSE(plain.find<AlphaGroup>());
}

TEST_F(Windows, TheChatBorrowsAnOrderAboveTheOpenWindows) {
    open("Half");
    // The borrowed order is a place between windows: the first dialog has one less, the next one
    // opened has one more.
    const int chatOrder = windows().GetGroupChatSortingOrder();
    open("Half");
    EXPECT_EQ(canvasOf(0).sortingOrder(), chatOrder - 1);
    EXPECT_EQ(canvasOf(1).sortingOrder(), chatOrder + 1);
    UIWindowMgr::closeAll();
    // Once it is released with all windows closed, the numbering starts where it did before.
    windows().ReleaseSortingOrder();
    open("Half");
    EXPECT_EQ(canvasOf(0).sortingOrder(), chatOrder - 1);
}

TEST_F(Windows, AResetLeavesNothingAndTheNextOpenWorks) {
    open("Half");
    UIWindowMgr::showScene("UIS_Battle");
    open("Full");
    UIWindowMgr::open_sceneEventWindow("Half");
    UIWindowMgr::showTips("Tip", {});
    UIDlgMgr::messageBox({}, "ui_ok");
    settle();
    UIDlgMgr::showWaiting();
    // This opening is still under way when the reset comes, and it must not finish afterwards.
    UIWindowMgr::open("Custom");
    UIWindowMgr::Reset();
    settle();
    EXPECT_THAT(visibleTexts(), IsEmpty());
    EXPECT_FALSE(windows().getTopScene());

    UIWindowMgr::showScene("UIS_Town");
    EXPECT_TRUE(isSceneFree());
    open("Half");
    EXPECT_EQ(depth(), 1);
}

}  // namespace
}  // namespace legions
