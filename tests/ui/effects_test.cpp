/*
 * Builds single interface effects from short XML snippets, lets time run and checks what is
 * visible: rolling numbers, countdowns, a breathing image and particles. onScreen() puts a widget
 * under a Canvas and returns its component, and shown() reads its text back by position, so that
 * labels rolled out of the widget do not count.
 */
#include "base/system/files.h"
#include "engine/text/label.h"
#include "support/engine/engine_fixture.h"
#include "tables/index/table_loading.h"
#include "ui/effects/ui_breathe.h"
#include "ui/effects/ui_count_down.h"
#include "ui/effects/ui_roll_num.h"

namespace legions {
namespace {

class Effects : public EngineFixture {
protected:
    Effects() { loadAllTables(packedContentFolder() / "resources"); }

    template <class T>
    static T& onScreen(const std::string& xml) {
        return *make("<Canvas>" + xml + "</Canvas>").findDown<T>();
    }

    /// The labels whose middle lies inside the widget, from left to right.
    static std::string shown(const Component& widget) {
        std::string text;
        for (const Ref<Label>& label : widget.node().findAllDown<Label>()) {
            if (UiRect::of(widget).containsScreenPoint(label->rect().worldBounds().center())) text += label->text();
        }
        return text;
    }
};

TEST_F(Effects, RollingNumbersCarryBorrowAndQueue) {
    auto& number = onScreen<UIRollNum>("<RollNumber at='center'/>");
    // The ones count in tens and the tens in sixes, as seconds do, so 59 is the highest number and
    // a step past it carries to 0.
    number.InitSettings(2, {10, 6}, false, true, true, 60);
    number.SetNum(9, false);
    // Each entry holds targets set without a frame between them, then the text expected after two
    // seconds. With {12, 10} the second target arrives while the first is pending, and the last
    // one must win.
    const std::pair<std::vector<int>, const char*> changes[] = {
        {{9}, "9"}, {{12, 10}, "10"}, {{0}, "0"}, {{59}, "59"}, {{0}, "0"}};
    for (const auto& [targets, expected] : changes) {
        for (const int target : targets) number.SetNum(target, true);
        runFor(2);
        EXPECT_EQ(shown(number), expected);
    }
    // A target set while the widget is hidden has no roll to finish: it must stand there within a
    // few frames of being shown, not after two seconds.
    number.setActive(false);
    number.SetNum(42, true);
    number.setActive(true);
    runFrames();
    EXPECT_EQ(shown(number), "42");
}

TEST_F(Effects, ACountdownTurnsRedBelowItsLimit) {
    auto& number = onScreen<UIRollNum>("<RollNumber numLength='2' numUints='10 10' rollType='Countdown'/>");
    number.SetNum(61, false);
    for (const int value : {60, 59}) {
        number.SetNum(value, true);
        runFor(1);
        // Compares two truths, so the colour must be the countdown's at 59 and must differ from it
        // at 60.
        EXPECT_EQ(number.fontColor() == number.countdownFontColor, value == 59);
    }
}

TEST_F(Effects, RemainingTimeShowsOnlyThePartsThatMatter) {
    auto& timer = onScreen<UICountDown>("<CountDown/>");
    timer.SetEnable(true);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. 125 has no hours, so that part is dropped,
    // while 0 keeps minutes and seconds. 90061 is a day, an hour, a minute and a second, and from
    // a day on the seconds are left out.
    for (const auto& [remain, expected] :
         {std::pair{3725, "01:02:05"}, {125, "02:05"}, {0, "00:00"}, {90061, "1d01:01"}}) {
        timer.UpdateRemain(remain);
        runFor(1.1);
        EXPECT_EQ(shown(timer), expected);
    }
}

TEST_F(Effects, BreathingRestartsWhenShownAgain) {
    auto& image = onScreen<Graphic>("<Image with='UI_Breathe' MinAlpha='0.25'/>");
    runFor(1.4);
    EXPECT_NEAR(image.alpha(), 1, 1e-3);
    image.setActive(false);
    image.setActive(true);
    // No frame runs after the image is shown again, so the lowest alpha must be set on activation
    // itself.
    EXPECT_EQ(image.alpha(), 0.25f);
}

TEST_F(Effects, ParticlesShowOnceForTheirDuration) {
    Node& burst = make(
        "<UI_Particle num='3' duration='1' moveState='Random' endPosRadius='50'><Image name='img'/></UI_Particle>");
    runFor(0.5);
    // Asking for 3 gives four graphics, one more than the particles. At 1.5 seconds, past the
    // duration of 1, none may be left.
    EXPECT_EQ(burst.findAllDown<Graphic>().size(), 4u);
    runFor(1);
    EXPECT_TRUE(burst.findAllDown<Graphic>().empty());
}

}  // namespace
}  // namespace legions
