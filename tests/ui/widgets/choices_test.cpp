/*
 * Drives buttons, toggles, combo boxes and input fields with simulated presses, taps and typing on
 * a shown screen. Handlers made by note() add words to a shared list, and news() returns that list
 * joined by spaces and empties it. Each comparison therefore covers what was heard since the
 * previous news() call, in order, and an unexpected event fails the test as surely as a missing
 * one.
 */
#include "engine/graphics/sprite.h"
#include "engine/platform/display.h"
#include "engine/text/label.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/screen.h"
#include "support/base/expected_error.h"
#include "support/engine/vector_matchers.h"
#include "tables/table_util.h"
#include "ui/widgets/buttons/ui_button_events.h"
#include "ui/widgets/buttons/ui_button_tips.h"
#include "ui/widgets/buttons/ui_cell_event.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/inputs/ui_combo_box.h"
#include "ui/widgets/inputs/ui_input.h"
#include "ui/widgets/inputs/ui_num_input.h"
#include "ui/widgets/toggles/ui_toggle_container.h"
#include "ui/widgets/toggles/ui_toggle_old.h"
#include "widget_fixture.h"

namespace legions {
namespace {

using Choices = WidgetFixture;

const Vec2 centre = Screen::designSize / 2.0f;

TEST_F(Choices, AButtonSwellsWhilePressedUnlessItIsSwitchedOff) {
    show(R"(<Btn name="button" key="theme_sampler_word"/>)");
    auto& clickable = named<UIClickable>("button");
    clickable.EventPointerDown.subscribe(nullptr, note("down"));
    clickable.EventPointerUp.subscribe(nullptr, note("up"));
    clickable.EventPointerClick.subscribe(nullptr, note("click"));
    Input::feedPress(centre);
    // The swelling is animated, so the scale is read after it has had time to finish.
    ui.wait(0.3f);
    EXPECT_FLOAT_EQ(clickable.node().localScale().x, 1.1f);
    Input::feedRelease(centre);
    ui.wait(0.3f);
    EXPECT_FLOAT_EQ(clickable.node().localScale().x, 1);
    named<Button>("button").setInteractable(false);
    ui.tapAt(centre);
    // The tap on the switched-off button comes before this check and must add nothing to the first
    // press.
    EXPECT_EQ(news(), "down up click");
}

TEST_F(Choices, AComButtonWithoutASecondPictureLooksGreyWhileOffAndStillHearsTaps) {
    show(R"(<Image name="button" color="#0f0" size="200" with="UIClickable UIComButton"/>)");
    auto& button = named<UIComButton>("button");
    button.EventPointerClick.subscribe(nullptr, note("click"));
    // The look is read from the screen because the grey is applied in drawing.
    const auto middle = []() -> Vec3 {
        const Picture shot = Display::screenshot();
        return Vec3(shot.at(shot.width() / 2, shot.height() / 2));
    };
    button.MakeDisable();
    EXPECT_THAT(middle(), IsWithin(4.f, Vec3(150)));
    // MakeDisable changes the look alone, so the tap is still reported. SetEnabled(false) in the
    // next test is the call that silences the button.
    ui.tapAt(centre);
    EXPECT_EQ(news(), "click");
    button.MakeEnable();
    EXPECT_THAT(middle(), IsWithin(4.f, Vec3(0, 255, 0)));
}

TEST_F(Choices, AComButtonSwitchedOffAsAWholeHearsNoTapUntilItIsSwitchedOnAgain) {
    // The node carries a Button beside the clickable, and both listen to the same tap. Switching
    // off has to reach both of them.
    show(R"(<Image name="button" color="#0f0" size="200" with="UIClickable UIComButton Button"/>)");
    auto& button = named<UIComButton>("button");
    button.EventPointerClick.subscribe(nullptr, note("click"));
    named<Button>("button").onClick.subscribe(nullptr, note("handler"));
    button.SetEnabled(false);
    ui.tapAt(centre);
    EXPECT_EQ(news(), "") << "neither the clickable nor the button beside it";
    EXPECT_TRUE(button.node().get<Control>().looksSwitchedOff());
    button.SetEnabled(true);
    ui.tapAt(centre);
    EXPECT_EQ(news(), "click handler");
}

TEST_F(Choices, CellEventsRunPlainHandlersFirstUntilCleared) {
    UICellEvent events;
    events.AddEvent<int>(PointerEventKind::Click, note("id{}"));
    events.AddEvent(PointerEventKind::Click, [&] {
        heard.push_back("plain");
        // Clearing from inside a handler must not disturb the click being delivered: the handler
        // with the id, added first but run second, is still called. The second click then finds
        // nothing.
        events.ClearEvent();
    });
    for (const auto kind : {PointerEventKind::Press, PointerEventKind::Click, PointerEventKind::Click})
        events.Excute(kind, 7);
    EXPECT_EQ(news(), "plain id7");
}

TEST_F(Choices, AnAreaButtonKeepsToItsPolygonAndADragCancelsItsTap) {
    // The points form a triangle filling the half of the square where x + y, measured from the
    // centre, is below zero. The tap at +50, +50 falls outside it and the one at -50, -50 inside.
    show(R"(<UIButton name="area" with="PolygonArea" size="200" points="-100 -100; 100 -100; -100 100"/>)");
    auto& button = named<UIButton>("area");
    button.AddPointerClickEvent(note("click"));
    button.AddDragEndEvent([this](const PointerEvent&) { heard.push_back("dragged"); });
    ui.tapAt(centre + 50.0f);
    ui.tapAt(centre - 50.0f);
    // Both ends of the drag lie within the polygon, so it is the movement and not the shape that
    // prevents a second click.
    ui.dragBetween(centre - 80.0f, centre - 20.0f);
    EXPECT_EQ(news(), "click dragged");
    button.Enable = false;
    ui.tapAt(centre - 50.0f);
    // The guide's call goes through although the button is disabled, and it accounts for the
    // single click heard below.
    button.OnPointerClick_ForceGuide();
    EXPECT_EQ(news(), "click");
}

TEST_F(Choices, AShapedTargetLetsTapsThroughItsTransparentCorners) {
    show(R"(<Image name="back"/><IrregularEvent name="disc" sprite="button_round" size="200"/>)");
    EXPECT_EQ(hitTest(centre)->name(), "disc");
    // An offset of 97 on both axes is still inside the 200 square but about 137 from the centre,
    // well outside the disc, so the hit falls to the picture behind.
    EXPECT_EQ(hitTest(centre + 97.0f)->name(), "back");
}

TEST_F(Choices, AGroupReportsASwitchInOrderAndShowsTheTabsPage) {
    show(R"(<TabBar name="tabs" at="top"/><Node name="first"/><Node name="second"/>)");
    auto& tabs = named<UIToggleContainer>("tabs");
    const std::vector<UIToggleContainer::Tab> pages{{"theme_sampler_title", named("first"), note("show0")},
                                                    {"theme_sampler_word", named("second"), note("show1")}};
    tabs.showTabs(pages);
    // Filling again with the same pages selects the first tab anew and runs its handler a second
    // time.
    tabs.showTabs(pages);
    EXPECT_EQ(news(), "show0 show0");
    // These handlers are added after the fills, so the news below holds the switch alone.
    tabs.EventChangeCheckState.subscribe(nullptr, [this](bool on, int index) { note("{}{}")(on ? "+" : "-", index); });
    tabs.EventSwitched.subscribe(nullptr, [this](int index) { note("to{}")(index); });
    ui.tapText("Banners");
    ui.tapText("Banners");
    // The old tab goes off, the switch is announced, the new tab goes on and its page is shown
    // last. The second tap on the tab already chosen reports nothing.
    EXPECT_EQ(news(), "-0 to1 +1 show1");
    EXPECT_FALSE(named("first").activeSelf());
    EXPECT_TRUE(named("second").activeSelf());
    // An index past the last tab selects the first one.
    tabs.SetChecked(5, true);
    EXPECT_EQ(news(), "-1 to0 +0 show0");
}

TEST_F(Choices, ARefilledGroupShowsOnlyThePagesOfItsNewTabs) {
    show(R"(<TabBar name="tabs" at="top"/><Node name="first"/><Node name="second"/>)");
    auto& tabs = named<UIToggleContainer>("tabs");
    tabs.showTabs({{"theme_sampler_title", named("first"), {}}, {"theme_sampler_word", named("second"), {}}});
    // The same two nodes trade places. A link kept from the first fill would show or hide the
    // wrong node along with the right one.
    tabs.showTabs({{"theme_sampler_title", named("second"), {}}, {"theme_sampler_word", named("first"), {}}});
    EXPECT_TRUE(named("second").activeSelf());
    EXPECT_FALSE(named("first").activeSelf()) << "the first fill's tab no longer leads to it";
    ui.tapText("Banners");
    EXPECT_TRUE(named("first").activeSelf());
    EXPECT_FALSE(named("second").activeSelf());
}

TEST_F(Choices, FreeTogglesFlipAndAFoldChecksItsFirstChild) {
    show(
        R"(<Column><Switch name="free" key="theme_sampler_word"/><CheckBox name="old" with="UIToggle_Old" key="theme_sampler_word"/>
              <UIFoldToggle name="fold" size="* 50"><TabBar name="NextLevelToggleContainer" active="false"/></UIFoldToggle></Column>)");
    for (const bool checked : {true, false}) {
        ui.tap("free");
        EXPECT_EQ(named<UIToggle>("free").Checked(), checked);
    }
    named<UIToggle_Old>("old").CombineEvent([this](bool on) { note("{}")(on); });
    named<UIToggle_Old>("old").SetOn(true, true);
    EXPECT_EQ(news(), "true true");
    // The child is made while its container is still hidden, so the tap on the fold has to both
    // reveal the container and check the child.
    const UIToggle& child = named<UIToggleContainer>("NextLevelToggleContainer").CreateOne(0);
    ui.tap("fold");
    EXPECT_TRUE(child.Checked() && child.node().activeInTree());
}

TEST_F(Choices, AComboBoxOpensInFrontOfItsWindowAndReportsTheChoice) {
    show(
        R"(<Column size="400"><Row size="* 44"><ComboBox name="box"/><Node name="beside" size="9"/></Row><Image name="below" size="* *"/></Column>)");
    auto& box = named<UIComboBox>("box");
    // An item added without a state hands over an empty std::any, which is noted as 0 because
    // casting it to int would throw.
    box.Initialize([this](const std::any& state) { note("{}")(state.has_value() ? std::any_cast<int>(state) : 0); });
    box.AddItem("theme_sampler_title");
    box.AddItem("theme_sampler_word", 5);
    box.AddItem(Sprite::named("glyph_arrow"), 6, {0, 0, 90});
    // This shows the first item without reporting it, which is why the news below holds nothing
    // but the 5 that was picked.
    box.ApplayState();
    EXPECT_EQ(ui.textOf("box"), "Lacquer and Gold");
    ui.tap("box");
    ui.tapText("Banners");
    EXPECT_EQ(news(), "5");
    EXPECT_EQ(ui.textOf("box"), "Banners");
    // After the list closes, the box must be the first child of its row again, or the row would
    // lay it out behind its neighbour.
    EXPECT_EQ(box.node().siblingIndex(), 0);

    ui.tap("box");
    // A tap away from the list closes it without a choice, and what lies below can be tapped
    // again.
    ui.tapAt({5, 5});
    EXPECT_TRUE(ui.canTap("below"));
    box.ClearItems();
    // Applying the state of an empty box must neither fail nor report.
    box.ApplayState();
    EXPECT_EQ(news(), "");
}

TEST_F(Choices, ANameIsCleanedAndMayNotBeTooWide) {
    // Any global variable serves as the limit.
    const int limit = TableUtil::GetGlobalVarInt(E_g_global_var::pvp_ping_interval);
    show(
        R"(<Column size="500"><NameBox name="name" hint="theme_sampler_word" maxvalue="pvp_ping_interval" tips="hint" btnConfirm="ok"/>
              <Text name="hint" key="theme_sampler_title"/><Button name="ok" size="50"/></Column>)");
    auto& input = named<UIInput>("name");
    // Angle brackets, spaces and "[N]" are removed, and "[ N]" goes as well, while "[X]" stays.
    // The count is 8 because the six narrow characters count one and the Chinese one counts two.
    ui.type("name", "a<b> [N][ N][X]军~");
    EXPECT_EQ(input.text(), "ab[X]军~");
    EXPECT_EQ(ui.textOf("name"), "ab[X]军~");
    EXPECT_EQ(input.count(), 8);

    // The warning borrows the hint label, so its usual text and colour must come back once the
    // name fits.
    const Color usual = named<Label>("hint").color();
    // The width is limit - 1 + 2, one over the limit. The message names half the limit, the number
    // of wide characters that fit.
    input.setText(std::string(limit - 1, 'a') + "军");
    EXPECT_FALSE(named<Button>("ok").interactable());
    EXPECT_THAT(ui.textOf("hint"), testing::HasSubstr(fmt::format("at most {} wide", limit / 2)));
    // A name exactly as wide as the limit is allowed.
    input.setText(std::string(limit, 'a'));
    EXPECT_TRUE(named<Button>("ok").interactable());
    EXPECT_EQ(ui.textOf("hint"), "Lacquer and Gold");
    EXPECT_EQ(named<Label>("hint").color(), usual);
}

TEST_F(Choices, ANumberIsKeptWithinItsRange) {
    show(R"(<NumberBox name="count"/>)");
    auto& number = named<UINumInput>("count");
    number.Initialize(5, 1, 99);
    // The value is unsigned, so "-5" must end at the minimum rather than wrap to a huge number.
    // The field's text is corrected along with the value.
    const std::pair<const char*, uint32_t> cases[] = {{"42", 42}, {"150", 99}, {"0", 1}, {"12345", 99}, {"-5", 1}};
    for (const auto& [typed, value] : cases) {
        ui.type("count", typed);
        EXPECT_EQ(number.Num(), value) << typed;
        EXPECT_EQ(ui.textOf("count"), std::to_string(value));
    }
    // The expectation is set up before the call that raises the error. A maximum of zero is
    // refused and the number ends at 1, not at the requested 7.
    const ExpectedError refused("max can not be zero");
    number.Initialize(7, 1, 0);
    EXPECT_EQ(number.Num(), 1u);
}

TEST_F(Choices, ButtonTipsOverlapAndRemoveThemselves) {
    show(
        R"(<UIButtonTips name="tips"><Image name="EquipStrong" with="Animator UI_AnimatorEvent" size="9" active="false">
              <state name="show"><event time="1" call="AnimationShowEnd"/></state></Image></UIButtonTips>)");
    using enum UIButtonTips::BodyType;
    named<UIButtonTips>("tips")._Show({EquipStrong, GlobalResert, EquipStrong}, note("end"));
    ui.wait(0.8f);
    // The children are the hidden template and two running copies. GlobalResert has no picture
    // under this node and adds none.
    EXPECT_EQ(named("tips").childCount(), 3);
    EXPECT_EQ(news(), "");
    ui.wait(1);
    // Each copy removes itself when its one-second animation calls AnimationShowEnd. The template
    // stays, and the end is reported once for the whole series.
    EXPECT_EQ(named("tips").childCount(), 1);
    EXPECT_EQ(news(), "end");
}

}  // namespace
}  // namespace legions
