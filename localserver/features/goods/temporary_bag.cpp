/*
 * Works out whether a kind of reward still has room in its own bag, and moves a unit that has none
 * into the player's temporary list. The room is added up afresh on each call from the player's
 * state and the tables, so no stored total has to follow a new VIP level or a bought expansion.
 */
#include "localserver/features/goods/temporary_bag.h"

#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

uint32_t boughtPlaces(const Player& player, E_g_knapsack_expansion bag) {
    for (const cs_knapsack_capacity& held : player.state.knapsack) {
        if (held.type == idOf(bag)) return held.capacity;
    }
    return 0;
}

uint32_t globalCount(E_g_global_var variable) {
    // A negative setting counts as 0, since the cast alone would turn it into a huge allowance.
    return static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(variable)));
}

}  // namespace

bool isBagFull(const Player& player, E_g_reward_type type) {
    const g_vip& vip = g_vip_k.at(player.state.player_info.vip);
    // Reaching the sum is already full: with 10 bought places, 5 from VIP and 100 common ones, the
    // bag is full at 115 held.
    const auto full = [&](size_t held, E_g_knapsack_expansion bag, uint32_t extra, E_g_global_var common) {
        return held >= boughtPlaces(player, bag) + extra + globalCount(common);
    };
    switch (type) {
        using enum E_g_reward_type;
        case hero:
            return full(player.state.heros.size(), E_g_knapsack_expansion::hero, vip.extraSpace_card,
                        E_g_global_var::max_card_num);
        case hero_equip:
            return full(player.state.hero_equip_l.size(), E_g_knapsack_expansion::equip, vip.extraSpace_heroEquip,
                        E_g_global_var::max_hero_equip_cnt);
        case hero_magic_weapon:
            return full(player.state.hero_magic_weapon_l.size(), E_g_knapsack_expansion::magic_weapon,
                        vip.extraSpace_heroMagicWeapon, E_g_global_var::max_hero_magic_weapon_cnt);
        default: return false;
    }
}

bool parkWhenFull(Player& player, E_g_reward_type type, uint16_t id) {
    auto& parked = player.state.temp.items;
    // On false nothing has been changed or pushed, so the unit is still the caller's to give.
    if (!isBagFull(player, type) || parked.size() >= globalCount(E_g_global_var::temp_item_cnt_max)) return false;
    const cs_temp_item entry{.guid = player.newGuid(), .type = idOf(type), .id = id};
    parked.push_back(entry);
    player.push<cs_s_push_type::temp_add>(entry);
    return true;
}

}  // namespace legions::localserver
