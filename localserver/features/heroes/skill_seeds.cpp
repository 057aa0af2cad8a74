// What a veteran has for the passive skills' windows and the tower: stones that raise an attempt's chance, amulets that
// keep the material hero, and a card of each beast with that beast's stones.
#include "localserver/features/heroes/possessions.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

constexpr uint32_t kStones = 20;
constexpr uint32_t kAmulets = 3;
constexpr uint32_t kBeastStones = 10;

/// Each beast's card, with the stones that raise the chance of passing that beast's skill on.
constexpr std::pair<E_g_global_var, E_g_global_var> kBeasts[] = {
    {E_g_global_var::skill_tower_xuanwu_card_id, E_g_global_var::skill_tower_monster_xuanwu_stone_item_id},
    {E_g_global_var::skill_tower_zhuque_card_id, E_g_global_var::skill_tower_monster_zhuque_stone_item_id},
    {E_g_global_var::skill_tower_baihu_card_id, E_g_global_var::skill_tower_monster_baihu_stone_item_id},
    {E_g_global_var::skill_tower_qinglong_card_id, E_g_global_var::skill_tower_monster_qinglong_stone_item_id},
};

void stock(Player& player, E_g_global_var item, uint32_t count) {
    const auto id = static_cast<uint16_t>(TableUtil::GetGlobalVarInt(item));
    if (std::ranges::count(player.state.items, id, &cs_item::id) == 0) player.state.items.push_back({id, count});
}

const Feature skillSeeds("passive skill seeds", [](Feature& feature) {
    feature.seedVeteran([](Player& player) {
        stock(player, E_g_global_var::skill_replace_stone_item_id, kStones);
        stock(player, E_g_global_var::skill_replace_Amulet_item_id, kAmulets);
        for (const auto& [card, stones] : kBeasts) {
            addHero(player, static_cast<uint16_t>(TableUtil::GetGlobalVarInt(card)));
            stock(player, stones, kBeastStones);
        }
    });
});

}  // namespace
}  // namespace legions::localserver
