// Treasures and jades.
#include <algorithm>

#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/functions.h"
#include "tables/rows.h"
#include "tables/rules/hero_rules.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

/// A treasure goes into the slot of its type: the attack's the first, the defence's the second.
void wearTreasure(Player& player, const cs_hero_magic_weapon_wear& order) {
    const cs_hero_magic_weapon& treasure = treasureOf(player, order.weapon_guid);
    const bool attack = g_hero_magic_weapon_k.at(treasure.id).type == E_g_hero_magic_weapon_type::atk;
    require(order.slot == idOf(attack ? E_g_hero_magic_weapon_slot::slot1 : E_g_hero_magic_weapon_slot::slot2));
    wear(player, heroOf(player, order.hero_guid), treasure);
}

/// Treasures used up are others in the bag: checked before anything is paid.
void requireSpare(Player& player, uint64_t kept, const std::vector<uint64_t>& used) {
    requireDistinct(used);
    for (const uint64_t guid : used)
        require(guid != kept && treasureOf(player, guid).guid == guid && !wearerOf(player, guid));
}

/// A worn treasure rises up to its last level, each from a player's level on, on at least one other.
void feed(Player& player, const cs_hero_magic_weapon_levelup& order) {
    cs_hero_magic_weapon treasure = treasureOf(player, order.guid);
    require(g_hero_magic_weapon_levelup_k.contains(treasure.id, treasure.level + 1) && wearerOf(player, treasure.guid));
    const auto* condition = g_hero_magic_weapon_levelup_condition_k.find(treasure.id, treasure.level);
    require(condition && player.state.player_info.level >= condition->need_player_level && !order.guid_l.empty());
    requireSpare(player, treasure.guid, order.guid_l);
    uint32_t gained = 0;
    for (const uint64_t food : order.guid_l)
        gained = cappedSum(gained, g_hero_magic_weapon_k.at(treasureOf(player, food).id).afford_exp);
    spend(player, {money(HeroUtil::RarityConsumeValue(g_hero_magic_weapon_k.at(treasure.id).rarity, gained))});
    removeTreasures(player, order.guid_l);
    for (treasure.exp = cappedSum(treasure.exp, gained);
         g_hero_magic_weapon_levelup_k.contains(treasure.id, treasure.level + 1); ++treasure.level) {
        const auto& step = g_hero_magic_weapon_levelup_condition_k.at(treasure.id, treasure.level);
        if (treasure.exp < step.need_exp || player.state.player_info.level < step.need_player_level) break;
        treasure.exp -= step.need_exp;
    }
    announce(player, treasureOf(player, order.guid) = treasure);
}

void refine(Player& player, const cs_hero_magic_weapon_upgrade& order) {
    cs_hero_magic_weapon treasure = treasureOf(player, order.guid);
    const auto& cost = g_hero_magic_weapon_upgrade_k.at(treasure.id, treasure.stage++);
    require(g_hero_magic_weapon_upgrade_k.contains(treasure.id, treasure.stage) &&
            order.guid_l.size() == cost.need_same_cnt && player.state.player_info.level >= cost.need_player_level);
    requireSpare(player, treasure.guid, order.guid_l);
    spend(player, {Goods::item(cost.need_item_id, cost.need_item_cnt), money(cost.need_money)});
    removeTreasures(player, order.guid_l);
    announce(player, treasureOf(player, order.guid) = treasure);
}

cs_rewards recycle(Player& player, const cs_hero_magic_weapon_disintegrate& order) {
    std::vector<Goods> yield;
    for (const uint64_t guid : order.guid_l)
        yield.push_back(Goods::item(g_hero_magic_weapon_k.at(treasureOf(player, guid).id).disintegrate_itembox_id, 1));
    removeTreasures(player, order.guid_l);
    return grant(player, yield);
}

cs_hero_magic_item_hole& holeOf(cs_hero& hero, uint8_t index) {
    // A pointer, not the iterator: were the check gone, a hole that is not would be read as null, not past the end.
    const auto found = std::ranges::find(hero.magic_item, index, &cs_hero_magic_item_hole::index);
    cs_hero_magic_item_hole* const hole = found == hero.magic_item.end() ? nullptr : &*found;
    require(hole != nullptr);
    return *hole;
}

/// Diamonds that run short are paid in real ones, which the client offers.
Goods unlockPrice(const Player& player, const g_hero_magic_item_hole_type& cost,
                  cs_hero_magic_item_hole_unlock_consume_type way) {
    if (way == cs_hero_magic_item_hole_unlock_consume_type::item)
        return Goods::item(cost.unlock_need_item_id, cost.unlock_need_item_num);
    if (E_g_res_type{cost.unlock_need_res_type} == E_g_res_type::diamond)
        return diamonds(player, cost.unlock_need_res_num);
    return resourceCost(cost.unlock_need_res_type, cost.unlock_need_res_num);
}

/// Jades open with their function, to a hero from the stage that the tables name.
void requireJades(const Player& player, const cs_hero& hero) {
    requireFunction(player, E_g_function::hero_magic_item);
    require(hero.stage >= globalCount(E_g_global_var::hero_magic_item_need_stage));
}

/// Holes open in their order: the first at any time, each other once the one before it is open.
bool previousIsOpen(const cs_hero& hero, uint8_t index) {
    if (!isEnumerator(E_g_hero_magic_item_hole_type{index})) return false;
    return index == 1 || std::ranges::any_of(hero.magic_item, [&](const cs_hero_magic_item_hole& other) {
               return other.index == index - 1 && other.is_unlock;
           });
}

void unlockHole(Player& player, const cs_hero_magic_item_hole_unlock& order) {
    cs_hero& hero = heroOf(player, order.hero_guid);
    cs_hero_magic_item_hole& hole = holeOf(hero, order.hole_index);
    require(previousIsOpen(hero, hole.index));
    requireJades(player, hero);
    require(!hole.is_unlock);
    const auto& cost = g_hero_magic_item_hole_type_k.at(hole.index);
    spend(player, {unlockPrice(player, cost, order.consume_type)});
    hole.is_unlock = true;
    announce(player, hero);
}

/// Jade 0 empties the hole. The one that was there goes back to the bag.
void exchangeJade(Player& player, cs_hero_magic_item_hole& hole, uint16_t jade) {
    if (jade != 0) spend(player, {Goods::item(jade, 1)});
    if (const uint16_t old = std::exchange(hole.jade_id, jade)) grant(player, {Goods::item(old, 1)});
}

/// A jade goes into an open hole, where no other hole of the hero holds one of its type.
void setJade(Player& player, const cs_hero_magic_item_set_jade& order) {
    cs_hero& hero = heroOf(player, order.hero_guid);
    requireJades(player, hero);
    const g_hero_magic_item_jade* jade = g_hero_magic_item_jade_k.find(order.jade_id);
    require(jade != nullptr);
    cs_hero_magic_item_hole& hole = holeOf(hero, order.hole_index);
    require(hole.is_unlock);
    for (const cs_hero_magic_item_hole& other : hero.magic_item) {
        const g_hero_magic_item_jade* set = g_hero_magic_item_jade_k.find(other.jade_id);
        require(other.index == hole.index || !set || set->type != jade->type);
    }
    exchangeJade(player, hole, jade->id);
    announce(player, hero);
}

void takeJadeOut(Player& player, const cs_hero_magic_item_set_jade& order) {
    cs_hero& hero = heroOf(player, order.hero_guid);
    requireJades(player, hero);
    cs_hero_magic_item_hole& hole = holeOf(hero, order.hole_index);
    require(hole.is_unlock && hole.jade_id != 0);
    exchangeJade(player, hole, 0);
    announce(player, hero);
}

bool improves(const cs_hero& hero, const cs_hero_magic_item_hole& hole, const g_hero_magic_item_jade& jade) {
    return hole.is_unlock && std::ranges::none_of(hero.magic_item, [&](const cs_hero_magic_item_hole& other) {
               const auto* set = g_hero_magic_item_jade_k.find(other.jade_id);
               return set && (&other == &hole ? set->level >= jade.level : set->type == jade.type);
           });
}

/// Refused when no jade held would improve a hole.
void setBestJades(Player& player, const cs_ulong& guid) {
    cs_hero& hero = heroOf(player, guid.ul);
    requireJades(player, hero);
    bool improved = false;
    for (cs_hero_magic_item_hole& hole : hero.magic_item) {
        for (const g_hero_magic_item_jade& jade : g_hero_magic_item_jade_k) {
            if (itemsHeld(player, jade.id) == 0 || !improves(hero, hole, jade)) continue;
            exchangeJade(player, hole, jade.id);
            improved = true;
        }
    }
    require(improved);
    announce(player, hero);
}

void takeJadesOut(Player& player, const cs_ulong& guid) {
    cs_hero& hero = heroOf(player, guid.ul);
    requireJades(player, hero);
    require(std::ranges::any_of(hero.magic_item, &cs_hero_magic_item_hole::jade_id));
    for (cs_hero_magic_item_hole& hole : hero.magic_item) exchangeJade(player, hole, 0);
    announce(player, hero);
}

const Feature treasures("treasures and jades", [](Feature& feature) {
    feature.serve<Request::hero_magic_weapon_wear>(wearTreasure);
    feature.serve<Request::hero_magic_weapon_levelup>(feed);
    feature.serve<Request::hero_magic_weapon_upgrade>(refine);
    feature.serve<Request::hero_magic_weapon_disintegrate>(recycle);
    feature.serve<Request::hero_magic_item_hole_unlock>(unlockHole);
    feature.serve<Request::hero_magic_item_set_jade>(setJade);
    feature.serve<Request::hero_magic_item_unsnatch_jade>(takeJadeOut);
    feature.serve<Request::hero_magic_item_ghost_set_jade>(setBestJades);
    feature.serve<Request::hero_magic_item_ghost_unsnatch_jade>(takeJadesOut);
});

}  // namespace
}  // namespace legions::localserver
