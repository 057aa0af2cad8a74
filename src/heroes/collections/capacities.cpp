/*
 * Works out how many places a bag has and whether a bundle of rewards fits into what is left. Hero
 * and gear room is asked of their own features, while the room for player equipment is counted
 * here from a global limit. IsFullOfCSRewards compares each part of the bundle with its room and
 * stops at the first that does not fit.
 */
#include "heroes/collections/capacities.h"

#include "heroes/collections/hero_roster.h"
#include "heroes/gear/hero_gear.h"
#include "player/identity/player_equipment.h"
#include "player/items/knapsack.h"
#include "protocol/messages/rewards.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

// A bag without a case of its own gets 0 here, so its capacity is what its knapsack reports.
int givenPlaces(const g_vip& vip, E_g_knapsack_expansion bag) {
    const auto common = TableUtil::GetGlobalVarInt;
    switch (bag) {
        case E_g_knapsack_expansion::hero: return vip.extraSpace_card + common(E_g_global_var::max_card_num);
        case E_g_knapsack_expansion::equip:
            return vip.extraSpace_heroEquip + common(E_g_global_var::max_hero_equip_cnt);
        case E_g_knapsack_expansion::magic_weapon:
            return vip.extraSpace_heroMagicWeapon + common(E_g_global_var::max_hero_magic_weapon_cnt);
    }
    return 0;
}

}  // namespace

// With 20 places in the knapsack, 30 from the VIP row and 100 for everybody, the result is 150.
int bagCapacity(const PlayerState& player, E_g_knapsack_expansion bag) {
    return player.feature<Knapsacks>().at(bag)->Capacity() + givenPlaces(g_vip_k.at(player.vip()), bag);
}

// The size is made signed before the subtraction, so an overfull bag gives a negative number.
int remainCanGetPlayerEquipmentCnt(const PlayerState& player) {
    return TableUtil::GetGlobalVarInt(E_g_global_var::max_player_equipment_cnt) -
           static_cast<int>(player.feature<PlayerEquipment>().Equips().size());
}

FullType IsFullOfCSRewards(const PlayerState& player, const cs_rewards& rewards) {
    // An empty part always fits, even when the room is negative. Three things fit into a room of 3
    // but not of 2.
    const auto exceeds = [](const auto& things, int room) { return !things.empty() && std::ssize(things) > room; };
    const HeroGear& gear = player.feature<HeroGear>();
    if (exceeds(rewards.heros, player.feature<HeroRoster>().remainCanGetHeroCnt())) return FullType::FullHero;
    if (exceeds(rewards.equipments, remainCanGetPlayerEquipmentCnt(player))) return FullType::FullPlayerEquipment;
    if (exceeds(rewards.hero_equips, gear.remainCanGetHeroEquipCnt())) return FullType::FullHeroEquip;
    if (exceeds(rewards.hero_magic_weapons, gear.remainCanGetHeroMagicWeaponCnt()))
        return FullType::FullHeroMagicWeapon;
    return FullType::None;
}

}  // namespace legions
