/*
 * Declares the top button for the temporary bag, with a condition that holds while the bag has
 * entries.
 */
#include "goods/backpack/temp_state.h"
#include "town/main_screen/top_buttons.h"

namespace legions {
namespace {

bool holdsSomething(const PlayerState& player) {
    return player.feature<TempState>().CountCurrent() > 0;
}

const TopButtonKind button(200, {.function = E_g_function::open_temp_backpack, .CheckShow = holdsSomething});

}  // namespace
}  // namespace legions
