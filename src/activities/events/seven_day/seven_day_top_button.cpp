// The seven days' button on the town's top bar: shown until the seven days have ended, with the days' dot.
#include "activities/events/seven_day/seven_day_activities_hint.h"
#include "activities/events/seven_day/seven_day_activities_state.h"
#include "town/main_screen/top_buttons.h"

namespace legions {
namespace {

bool daysRun(const PlayerState& player) {
    return !player.feature<SevenDayActivitiesState>().IsEnd();
}

// The days' node is never lit itself: the button's dot is the one it keeps for the button.
bool anyDayLit(const PlayerState&) {
    const auto hint = SevenDayActivitiesHint::find();
    return hint && hint->mainButton.showTips;
}

const TopButtonKind button(10, {.function = E_g_function::sevenDayActivities,
                                .icon = "icon_calendar",
                                .CheckShow = daysRun,
                                .redDot = anyDayLit});

}  // namespace
}  // namespace legions
