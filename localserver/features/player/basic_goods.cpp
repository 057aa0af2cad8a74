// Currencies and items: what nearly every reward and cost is made of.

#include <algorithm>

#include "base/failure.h"
#include "localserver/feature.h"

namespace legions::localserver {
namespace {

using Res = E_g_res_type;

constexpr uint32_t kVeteranMoney = 5'000'000;
constexpr uint32_t kVeteranCoins = 50'000;

// Ties a resource type to the field that holds its balance. Lookups, changes and the veteran's
// filling go through this map, so a currency added here needs no other code in this file.
const std::map<Res, uint32_t cs_player_state::*> kPurses = {
    {Res::money, &cs_player_state::money},
    {Res::diamond, &cs_player_state::diamond},
    {Res::piece_coin, &cs_player_state::piece_coin},
    {Res::hero_skill_coin, &cs_player_state::hero_skill_coin},
    {Res::recruit_coin, &cs_player_state::recruit_coin},
    {Res::jueZhan_coin, &cs_player_state::jueZhan_coin},
    {Res::diamond_real, &cs_player_state::diamond_real},
    {Res::alliance_coin, &cs_player_state::alliance_coin},
    {Res::climb_coin, &cs_player_state::climb_coin},
    {Res::permanent_draw_coin, &cs_player_state::permanent_draw_coin},
    {Res::diamondReal_draw_coin, &cs_player_state::diamondReal_draw_coin},
    {Res::soldier_coin, &cs_player_state::soldier_coin},
    {Res::blue_dust, &cs_player_state::blue_dust},
    {Res::purple_dust, &cs_player_state::purple_dust},
    {Res::orange_dust, &cs_player_state::orange_dust},
};

// Returns a reference into the player's state, so writing to it changes the balance. A type
// without a purse is a failure of the server, not a refusal of the request.
uint32_t& purse(Player& player, uint32_t type) {
    const auto found = kPurses.find(static_cast<Res>(type));
    if (found == kPurses.end()) fail("the snapshot has no purse for resource type {}", type);
    return player.state.*found->second;
}

/// The feature that keeps a currency of no purse, or null.
const GoodsKind* keeperOf(uint32_t type) {
    // Looked up at call time, so a feature can take over a currency by registering it, without a
    // change here.
    const auto& currencies = Features::all().currencies;
    const auto found = currencies.find(static_cast<Res>(type));
    return found == currencies.end() ? nullptr : &found->second;
}

// The push carries the new total, not the difference.
void setResource(Player& player, uint32_t type, uint32_t total) {
    purse(player, type) = total;
    player.push<cs_s_push_type::update_resource>({.l = {{static_cast<uint8_t>(type), total}}});
}

void giveResource(Player& player, const Goods& goods, cs_rewards& shown) {
    // A keeper comes before the purses and does the whole job, including what is shown. Without
    // one, 100 held and 30 given pushes a total of 130 and shows a gain of 30.
    if (const GoodsKind* keeper = keeperOf(goods.id)) return keeper->give(player, goods, shown);
    setResource(player, goods.id, purse(player, goods.id) + goods.count);
    shown.resources.push_back({static_cast<uint8_t>(goods.id), goods.count});
}

uint32_t heldResource(Player& player, uint32_t type) {
    // A keeper that cannot tell a balance counts as holding 0.
    if (const GoodsKind* keeper = keeperOf(type)) return keeper->held ? keeper->held(player, type) : 0;
    return purse(player, type);
}

// The balance must cover the count before this is called, as the subtraction is unsigned and makes
// no check of its own.
void takeResource(Player& player, const Goods& goods) {
    if (const GoodsKind* keeper = keeperOf(goods.id)) {
        // A keeper may register a currency that can be given but not spent.
        if (!keeper->take) fail("resource type {} cannot be spent", goods.id);
        return keeper->take(player, goods);
    }
    setResource(player, goods.id, purse(player, goods.id) - goods.count);
}

// An item that is not in the list counts as 0, which lets giveItem add to it without a special
// case.
uint32_t itemCount(Player& player, uint32_t id) {
    const auto found = std::ranges::find(player.state.items, id, &cs_item::id);
    return found == player.state.items.end() ? 0 : found->count;
}

void setItemCount(Player& player, uint32_t id, uint32_t count) {
    const cs_item item{static_cast<uint16_t>(id), count};
    // Dropping the old entry before adding the new one keeps one entry for an id, and none at a
    // count of 0. A changed item moves to the end of the list.
    std::erase_if(player.state.items, [&](const cs_item& held) { return held.id == id; });
    if (count > 0) player.state.items.push_back(item);
    // Sent for a count of 0 too, so that the client learns that the item is gone.
    player.push<cs_s_push_type::update_item>(item);
}

void giveItem(Player& player, const Goods& goods, cs_rewards& shown) {
    setItemCount(player, goods.id, itemCount(player, goods.id) + goods.count);
    shown.items.push_back({static_cast<uint16_t>(goods.id), goods.count});
}

// As with resources, the held count must cover the cost beforehand.
void takeItem(Player& player, const Goods& goods) {
    setItemCount(player, goods.id, itemCount(player, goods.id) - goods.count);
}

void fillPurses(Player& player) {
    // Money gets 5,000,000 and the other purses 50,000 each; currencies that a keeper holds are
    // not touched.
    for (const auto& [type, field] : kPurses) player.state.*field = type == Res::money ? kVeteranMoney : kVeteranCoins;
}

const Feature basicGoods("basic goods", [](Feature& feature) {
    feature.goods(E_g_reward_type::resource, {giveResource, heldResource, takeResource});
    feature.goods(E_g_reward_type::item, {giveItem, itemCount, takeItem});
    feature.seedVeteran(fillPurses, Feature::Possessions);
});

}  // namespace
}  // namespace legions::localserver
