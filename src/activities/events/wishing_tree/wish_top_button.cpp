// The wishing tree's button on the town's top bar: shown while the tree is open, with the time it has left, and a dot
// while a free wish waits that the player's heroes let him make.
#include "activities/events/wishing_tree/activity_wishing_tree_state.h"
#include "player/activities/activity_state.h"
#include "town/main_screen/top_buttons.h"

namespace legions {
namespace {

const ActivityWishingTreeState& tree(const PlayerState& player) {
    return player.feature<ActivityWishingTreeState>();
}

std::string timeLeft(const PlayerState& player) {
    const auto run = player.feature<Activities>().find(E_g_activity_type::wishing_tree);
    return run && run->EndTimer() ? run->EndTimer()->remainStr() : std::string();
}

const TopButtonKind button(55, {.function = E_g_function::wishactivity,
                                .icon = "icon_tree",
                                .CheckShow = [](const PlayerState& player) { return tree(player).IsVaild(); },
                                .caption = timeLeft,
                                .redDot = [](const PlayerState& player) { return tree(player).canMakeTheFreeWish(); }});

}  // namespace
}  // namespace legions
