// The growth gift in the random taps: the level pass's step that unlocks it is claimed, and the gift waits on the top
// buttons.

#include "support/game/journey.h"
#include "support/game/random_taps.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

const randomTaps::LeadsFurther growthGift("the growth gift", [](Journey& game, int) {
    cs_player_state& state = game.server.player().state;
    const auto unlock =
        static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::true_charge_growth_pack_unlock_level));
    std::erase_if(state.level_battle_pass_rewards, [unlock](const auto& step) { return step.level == unlock; });
    state.level_battle_pass_rewards.push_back({.level = unlock, .free_reward = true});
    uint8_t lastDay = 0;
    for (const g_growth_gift_item& row : g_growth_gift_item_k) lastDay = std::max(lastDay, row.day);
    state.growth_gift_state = {.timer = game.server.player().timer(lastDay * 86400u), .is_get = false};
});

}  // namespace
}  // namespace legions
