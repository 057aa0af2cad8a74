#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/ui/controls/control.h"
#include "support/game/journey.h"

namespace legions {

/// The texts on the screen with their digits blanked, so that a clock ticking on the way is no change.
inline std::vector<std::string> wordsOnTheScreen(Journey& journey) {
    std::vector<std::string> texts = journey.visibleTexts();
    for (std::string& text : texts)
        std::ranges::replace_if(text, [](unsigned char c) { return std::isdigit(c) != 0; }, '#');
    return texts;
}

/// Taps a button that must be switched off: it is drawn so, and the tap changes nothing on the screen.
inline void tapSwitchedOff(Journey& journey, const std::string& target) {
    const Ref<Control> control = journey.waitFor(target).find<Control>();
    ASSERT_TRUE(control) << target << " has no control to switch off";
    EXPECT_FALSE(control->interactable()) << target << " is on";
    const std::vector<std::string> before = wordsOnTheScreen(journey);
    journey.tap(target);
    journey.settle();
    EXPECT_EQ(wordsOnTheScreen(journey), before) << target << " answered a tap while switched off";
}

}  // namespace legions
