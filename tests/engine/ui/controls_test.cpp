/*
 * Drives the UI controls with simulated pointer, keyboard and clipboard input, and checks what
 * they report and where they end up. A test builds its nodes from markup, subscribes to their
 * events, acts through the driver or feeds raw input, and compares the collected events in order.
 * Raw input is fed where something must happen between a press and its release, and a step of the
 * driver then lets the UI handle it.
 */
#include <gmock/gmock.h>

#include "engine/input/hit_test.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/color_picker.h"
#include "engine/ui/controls/pointer_relays.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/screen.h"
#include "support/engine/ui_fixture.h"

namespace legions {
namespace {

using testing::ElementsAre;

const Vec2 centre = Screen::designSize / 2.0f;

class UiControls : public UiFixture {
protected:
    void record(std::string_view name) {
        auto& relay = named<PressRelay>(name);
        relay.pressed.subscribe(nullptr, [this] { heard.push_back("press"); });
        relay.released.subscribe(nullptr, [this] { heard.push_back("release"); });
        relay.tapped.subscribe(nullptr, [this] { heard.push_back("tap"); });
    }

    std::vector<std::string> heard;
};

TEST_F(UiControls, ATapHitsTheFrontmostGraphicThatTakesIt) {
    // Every case lays something over the back image. A fully transparent image still takes the
    // tap; the others let it through, because taps are turned off, the canvas is disabled or
    // sorted behind, or the centre lies outside the clip or the polygon.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Image name="front" color="#0000"/>)", "front"},
        {R"(<Image name="front" takesTaps="false"/>)", "back"},
        {R"(<AlphaGroup takesTaps="false"><Image name="front"/></AlphaGroup>)", "back"},
        {R"(<Canvas enabled="false"><Image name="front"/></Canvas>)", "back"},
        {R"(<Canvas sortsAlone="true" sortingOrder="-1"><Image name="front"/></Canvas>)", "back"},
        {R"(<Clip size="50" at="left"><Image name="front" size="4000"/></Clip>)", "back"},
        {R"(<Image name="front" with="PolygonArea" filtersTaps="true" points="10 10; 90 10; 10 90"/>)", "back"}};
    for (const auto& [element, hit] : cases) {
        show(fmt::format(R"(<Image name="back"/>{})", element));
        EXPECT_EQ(hitTest(centre)->name(), hit) << element;
        // Removes this case's nodes at once, so that the next case is tested against its own.
        screen->destroyNow();
    }
}

TEST_F(UiControls, TheReleaseFindsThePressedNodeBehindANewBlocker) {
    show(R"(<PressRelay name="cell"><Image size="100"/></PressRelay><Image name="blocker" active="false"/>)");
    record("cell");
    ui.tapAt(centre);
    Input::feedPress(centre);
    ui.step();
    // The blocker appears between press and release. The cell still gets its release, since it was
    // the one pressed, but no tap.
    named("blocker").setActive(true);
    Input::feedRelease(centre);
    ui.step();
    EXPECT_THAT(heard, ElementsAre("press", "release", "tap", "press", "release"));

    // Two frames are enough here: the tap on the covered cell has to give up, and its message must
    // name what stands in the way.
    ui.patience = 2;
    EXPECT_THAT([&] { ui.tap("cell"); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("blocker")));
}

TEST_F(UiControls, ADragPassesFromACellToItsScrollViewWhichSpringsBack) {
    show(R"(<ScrollView name="view" size="200"><Column>
              <PressRelay name="cell" size="* 300"/><Node size="* 600"/><Button name="last" size="* 100"/>
            </Column></ScrollView>)");
    record("cell");
    auto& view = named<ScrollView>("view");
    // The content is 1000 high in a view of 200, so it can scroll by 800. Dragging up by 80 moves
    // it a tenth of that, from 1 at the top to 0.9. The drag has left the cell by then, so its
    // release is no tap.
    ui.dragBetween(centre, centre + Vec2(0, 80));
    EXPECT_THAT(heard, ElementsAre("press", "release"));
    EXPECT_NEAR(view.verticalNormalizedPosition(), 0.9, 0.03);

    Input::feedPress(centre);
    // Pulls the content down beyond its top, which the view allows while the pointer holds it.
    for (const float down : {20.0f, 300.0f}) Input::feedMove(centre - Vec2(0, down));
    ui.step();
    EXPECT_GT(view.verticalNormalizedPosition(), 1.01f);
    Input::feedRelease(centre - Vec2(0, 300));
    ui.wait(2);
    EXPECT_NEAR(view.verticalNormalizedPosition(), 1, 1e-3);

    view.setVelocity({0, 400});
    ui.wait(4);
    // The push slows to a stop after some 200 units. The view then shows about 200 to 400 of the
    // content, and the last button, at 900 to 1000, is out of sight.
    EXPECT_NEAR(view.content().anchoredPosition().y, 200, 20);
    EXPECT_FALSE(ui.canTap("last"));
    // The driver scrolls the button into view before tapping it, which takes the view to its very
    // end.
    ui.tap("last");
    EXPECT_NEAR(view.verticalNormalizedPosition(), 0, 1e-3);
}

TEST_F(UiControls, AGroupKeepsOneToggleOnAndTellsOnlyOfChanges) {
    show(R"(<Row with="ToggleGroup"><Toggle name="a" size="50" on="true"/><Toggle name="b" size="50"/>
            <Toggle name="c" size="50" interactable="false"/></Row>)");
    for (const std::string name : {"a", "b", "c"}) {
        named<Toggle>(name).onValueChanged.subscribe(
            nullptr, [this, name](bool on) { heard.push_back((on ? "+" : "-") + name); });
    }
    ui.tap("b");
    // A second tap on the toggle that is on changes nothing, as the group keeps one on, so nothing
    // is reported.
    ui.tap("b");
    // Taps by position, since this toggle does not take the tap and must stay silent.
    ui.tapAt(named<UiRect>("c").worldBounds().center());
    named<Toggle>("a").setOn(true);
    named<Toggle>("a").setOn(true);
    EXPECT_THAT(heard, ElementsAre("-a", "+b", "-b", "+a"));
}

TEST_F(UiControls, SliderAndColourPickerFollowThePointer) {
    show(R"(<Slider name="slider" size="200 40" min="0" max="10" wholeNumbers="true"/>
            <ColorPicker name="picker" size="100" at="bottom-left"/>)");
    // The tap lands 142 units along the slider's 200, which gives 7.1 and rounds to 7.
    ui.tapAt(centre + Vec2(42, 0));
    EXPECT_EQ(named<Slider>("slider").value(), 7);
    ui.dragBetween(centre, centre - Vec2(500, 0));
    EXPECT_EQ(named<Slider>("slider").value(), 0);
    // The pointer leaves through the bottom of the picker; the colour stays at that edge, where it
    // is black.
    ui.dragBetween({50, 50}, {50, -50});
    EXPECT_EQ(named<ColorPicker>("picker").value(), Color::black());
}

TEST_F(UiControls, ATextFieldEditsByCharactersWithinItsRules) {
    show(R"(<TextField name="field" size="300 40" characterLimit="4"><Label name="label"/></TextField>)");
    auto& field = named<TextField>("field");
    field.onEndEdit.subscribe(nullptr, [this](const std::string& text) { heard.push_back(text); });
    // A validator returns the character to insert, or 0 to refuse it.
    field.setValidator([](const std::string&, int, char32_t added) { return added == U'!' ? 0 : added; });
    std::vector<std::string> runs;
    field.onTyped.subscribe(nullptr, [&runs](const std::string& text) { runs.push_back(text); });
    ui.tap("field");
    Input::feedText("军!团a");
    // Left puts the caret before the "a", Backspace removes 团 as one character although it has
    // several bytes, and Home goes to the start. The paste then has room for two characters of its
    // three.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home}) ui.press(key);
    Input::setClipboard("xyz");
    ui.press(Key::Paste);
    ui.tapAt({5, 5});
    field.setValidator({});
    field.setIntegerOnly(true);
    // Typing replaces the old text. The letter is refused, and so is a minus that is not at the
    // start.
    ui.type("field", "-1a-2");
    EXPECT_THAT(heard, ElementsAre("xy军a", "-12"));
    // Once a run of typing, when each of its characters has been taken or refused: the paste's ends at the limit.
    EXPECT_THAT(runs, ElementsAre("军团a", "xy军a", "-12"));
}

TEST_F(UiControls, AnEmptyTextFieldShowsItsPlaceholderAndOnlyEnterSubmits) {
    show(R"(<TextField name="field" size="300 40"><Label name="label"/><Label name="placeholder" text="Name"/>
            </TextField>)");
    auto& field = named<TextField>("field");
    field.onSubmit.subscribe(nullptr, [this](const std::string& text) { heard.push_back(text); });
    EXPECT_THAT(ui.visibleTexts(), ElementsAre("Name"));
    // Both keys take the focus away, but the single entry in the list comes from Enter.
    for (const Key ending : {Key::Escape, Key::Enter}) {
        ui.tap("field");
        Input::feedText("<b>");
        ui.press(ending);
        EXPECT_FALSE(field.isFocused());
    }
    EXPECT_THAT(heard, ElementsAre(field.text()));
    // Typed markup appears as plain characters and is not taken for a tag.
    EXPECT_THAT(ui.visibleTexts(), ElementsAre(testing::HasSubstr("<b>")));
}

// The field moves its label aside to keep the caret in sight; a label moved past its own width still shows its end.
TEST_F(UiControls, ATextFieldScrolledFarAlongItsTextStillShowsIt) {
    show(R"(<TextField name="field" size="300 40"><Label name="label"/></TextField>)");
    const std::string longText(124, 'w');
    ui.tap("field");
    Input::feedText(longText);
    ui.step(1);
    EXPECT_THAT(ui.visibleTexts(), ElementsAre(longText));
    ui.press(Key::Escape);
    EXPECT_THAT(ui.visibleTexts(), ElementsAre(longText));
}

}  // namespace
}  // namespace legions
