// The story's place in the random taps: the formation of a battle of the first chapter, whose win brings the merchant
// and may reach an achievement.

#include "localserver/features/goods/shops.h"
#include "support/game/formation_steps.h"
#include "support/game/random_taps.h"
#include "tables/table_util.h"

namespace legions {
namespace {

/// The merchant has gone, and the next won fight of the story brings him back, with his notice.
void awaitTheMerchant(Journey& game) {
    localserver::Player& self = game.server.player();
    self.state.mystic_shop_items.timer = self.timer(0);
    const auto guarantee = TableUtil::GetGlobalVarInt(E_g_global_var::mystic_shop_guarantee);
    localserver::fightsWithoutTheMerchant(self) = static_cast<uint32_t>(std::max(guarantee - 1, 0));
}

const randomTaps::Places places = {
    {"a story battle",
     [](Journey& game) { formationSteps::openStoryFormation(game); },
     {"<battle>", "<wait>m_CotinueBtn", "<loot>", "m_CotinueBtn"},
     [](Journey& game) {
         randomTaps::leaveAnAchievementToReach(game.server.player().state);
         awaitTheMerchant(game);
     }},
};

}  // namespace
}  // namespace legions
