// The growth gift's top button: once the level battle pass has unlocked the gift, until it is taken.
#include "activities/battle_pass/level_battle_pass_state.h"
#include "activities/growth_gift/growth_gift_state.h"
#include "town/main_screen/top_buttons.h"

namespace legions {
namespace {

bool growthGiftWaits(const PlayerState& player) {
    return player.feature<LevelBattlePassState>().TrueChargeGrowthPackUnlock() &&
           !player.feature<GrowthGiftState>().IsGet();
}

const TopButtonKind button(65,
                           {.function = E_g_function::growthgift, .icon = "icon_gift", .CheckShow = growthGiftWaits});

}  // namespace
}  // namespace legions
