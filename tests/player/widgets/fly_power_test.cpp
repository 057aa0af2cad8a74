/*
 * Plays the tip for a change of power inside a running journey and reads its digits from how far
 * each column's strip has moved, measured in column heights. Each case starts with
 * PowerCacher::ShowChange, waits for the tip and then samples it, either frame by frame or once at
 * rest. A case that is followed by another waits for the tip to go, so that the next one does not
 * find the old tip.
 */
#include <cmath>

#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/layout/ui_rect.h"
#include "player/widgets/ui_power_show.h"
#include "support/game/journey.h"
#include "ui/popups/ui_rule.h"

namespace legions {
namespace {

class FlyPowerJourney : public Journey {
protected:
    /// The digits that the roll comes to rest on, before the tip flies out.
    std::string rolledTo(int64_t before, int64_t after) {
        PowerCacher::ShowChange(before, after);
        waitFor("UITips_FlyPower");
        wait(1.4f);
        // Each column is a strip of nothing, 0 to 9 and 0 again, that shows one of them in its window.
        std::string digits;
        for (Node* column : find("UITips_FlyPower/grid_power")->children()) {
            if (!column->activeSelf()) continue;
            // Dividing by the column's height gives the row in the window: 0 is blank, 1 to 10 are
            // the digits 0 to 9, and 11 is the second 0.
            const float rows = UiRect::of(column->child("strip")).anchoredPosition().y / UiRect::of(*column).height();
            const int shown = static_cast<int>(std::lround(rows)) - 1;
            // Row 0 gives -1 and adds no digit; row 11 gives 10, which the remainder turns into 0.
            if (shown >= 0) digits += static_cast<char>('0' + shown % 10);
        }
        return digits;
    }
};

TEST_F(FlyPowerJourney, APlaceThatComesOrGoesNeverReadsZero) {
    logIn();
    // The first pair drops from five digits to four, the second grows from four to five.
    for (const auto& [before, after] : {std::pair<int64_t, int64_t>{10201, 9563}, {9563, 10201}}) {
        SCOPED_TRACE(fmt::format("{} > {}", before, after));
        PowerCacher::ShowChange(before, after);
        waitFor("UITips_FlyPower");
        const Ref<Node> leading(find("UITips_FlyPower/grid_power")->children()[1]);
        // The tip may go before 200 frames have passed, so the reference is tested before each
        // sample.
        for (int frame = 0; leading && frame < 200; ++frame) {
            const float rows = UiRect::of(leading->child("strip")).anchoredPosition().y / UiRect::of(*leading).height();
            // Rows 1 and 11 both show a 0, which counts only while the column's alpha is above
            // 0.1.
            const bool readsZero = std::lround(rows) == 1 || std::lround(rows) == 11;
            EXPECT_FALSE(readsZero && AlphaGroup::of(*leading).alpha() > 0.1f) << "at frame " << frame;
            step(1);
        }
        waitUntilGone("UITips_FlyPower");
    }
}

TEST_F(FlyPowerJourney, TheRollComesToTheNewPowerWithoutALeadingZero) {
    logIn();
    struct Case {
        int64_t before, after;
        const char* shown;
    };
    for (const Case& c : {Case{999, 1002, "1002"}, Case{10201, 9563, "9563"}, Case{9563, 10201, "10201"}}) {
        EXPECT_EQ(rolledTo(c.before, c.after), c.shown) << c.before << " > " << c.after;
        waitUntilGone("UITips_FlyPower");
    }
}

// It lay over the hero picker that a formation opened while it flew.
TEST_F(FlyPowerJourney, AWindowOpenedWhileItFliesSendsItAway) {
    logIn();
    PowerCacher::ShowChange(9563, 10201);
    waitFor("UITips_FlyPower");
    open("UI_Rule", Ruledata("ui_realtimefight_helptitle", "ui_realtimefight_helpcontent"));
    settle();
    EXPECT_FALSE(isShown("UITips_FlyPower"));
}

}  // namespace
}  // namespace legions
