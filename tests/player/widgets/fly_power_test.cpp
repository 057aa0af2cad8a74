#include <cmath>

#include "engine/ui/layout/ui_rect.h"
#include "player/widgets/ui_power_show.h"
#include "support/game/journey.h"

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
            const float rows = UiRect::of(column->child("strip")).anchoredPosition().y / UiRect::of(*column).height();
            const int shown = static_cast<int>(std::lround(rows)) - 1;
            if (shown >= 0) digits += static_cast<char>('0' + shown % 10);
        }
        return digits;
    }
};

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

}  // namespace
}  // namespace legions
