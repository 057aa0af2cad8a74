// What a veteran has for the passive skills' windows: stones that raise an attempt's chance, and amulets that keep
// the material hero.
#include "localserver/features/heroes/possessions.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

constexpr uint32_t kStones = 20;
constexpr uint32_t kAmulets = 3;

void stock(Player& player, E_g_global_var item, uint32_t count) {
    const auto id = static_cast<uint16_t>(TableUtil::GetGlobalVarInt(item));
    if (std::ranges::count(player.state.items, id, &cs_item::id) == 0) player.state.items.push_back({id, count});
}

const Feature skillSeeds("passive skill seeds", [](Feature& feature) {
    feature.seedVeteran([](Player& player) {
        stock(player, E_g_global_var::skill_replace_stone_item_id, kStones);
        stock(player, E_g_global_var::skill_replace_Amulet_item_id, kAmulets);
    });
});

}  // namespace
}  // namespace legions::localserver
