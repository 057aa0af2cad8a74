// The week cards' top button: while a bought card still runs, or while the cards are on sale.
#include <algorithm>

#include "activities/week_card/activity_week_card.h"
#include "player/activities/activity_state.h"
#include "town/main_screen/top_buttons.h"

namespace legions {
namespace {

bool weekCardsToShow(const PlayerState& player) {
    const auto& cards = player.feature<ActivityWeekCard>().ItemL();
    if (std::ranges::any_of(cards, [](const auto& card) { return card->Bought() && !card->IsTimerOut(); })) return true;
    return player.feature<Activities>().isRunning(E_g_activity_type::activity_week_card);
}

const TopButtonKind button(70,
                           {.function = E_g_function::weekCard, .icon = "icon_chest", .CheckShow = weekCardsToShow});

}  // namespace
}  // namespace legions
