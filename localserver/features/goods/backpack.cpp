// Selling items, opening boxes, VIP items, buying bag places, and the temporary bag.

#include <algorithm>

#include "localserver/feature.h"
#include "localserver/features/goods/temporary_bag.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/tasks/season_pass.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

/// A sale as the recycling page makes it: of the kinds that the player holds, each once at most, some of each, and
/// only those that sell.
cs_rewards sell(Player& player, const cs_items& sale) {
    requireList(sale.items, ListRule<cs_item>{
                                .most = player.state.items.size(),
                                .admits =
                                    [](const cs_item& item) {
                                        const g_item* row = g_item_k.find(item.id);
                                        return row && row->can_sell && item.count > 0;
                                    },
                                .key = [](const cs_item& item) { return uint64_t{item.id}; },
                            });
    std::vector<Goods> sold;
    std::vector<Goods> price;
    for (const auto& [id, count] : sale.items) {
        const g_item& row = g_item_k.at(id);
        sold.push_back(Goods::item(id, count));
        price.push_back(Goods::resource(E_g_res_type{row.sell_res_type}, row.sell_res_value).times(count));
    }
    return trade(player, sold, price);
}

/// In place of luck, a player's boxes give what they can hold in turn.
struct BoxTurn {
    size_t next = 0;
};

std::vector<Goods> contentsOf(Player& player, const g_itembox& box, uint8_t choice) {
    if (box.type == E_g_itembox_type::fix) return rewardSet(box.value0);
    if (box.type == E_g_itembox_type::choice) {
        const g_rewards* row = g_rewards_k.find(box.value0, choice);
        require(row);
        return {Goods::of(row->reward_type, row->reward_id, row->reward_num)};
    }
    std::vector<Goods> possible;
    for (const auto* group : g_rewards_groupedRandom_k.rowsOf(box.value0)) {
        for (const auto* row : g_rewards_groupedRandom_items_k.rowsOf(group->group_id))
            possible.push_back(Goods::of(row->reward_type, row->reward_id, row->reward_num));
    }
    require(!possible.empty());
    return {possible[player.data<BoxTurn>().next++ % possible.size()]};
}

/// Each box opened counts toward the season's aims of opening it, that ask for what it held or for nothing else.
void countBoxesOpened(Player& player, uint32_t box, const std::vector<std::vector<Goods>>& contents) {
    for (const auto& goods : contents) {
        countAmassAims(player, E_g_amass_aim_type::itembox_open, 1, [&](const g_amass_aim& aim) {
            const auto held = [&](const Goods& one) {
                return idOf(one.type) == aim.need_value1 && one.id == aim.need_value2;
            };
            return aim.need_value0 == box && (aim.need_value1 == 0 || std::ranges::any_of(goods, held));
        });
    }
}

/// From one to 99 boxes at a time, and only of an item that is a box.
cs_rewards_sweep openBoxes(Player& player, const cs_itembox& request) {
    const g_itembox& box = requireRow(g_itembox_k.find(request.itemid));
    require(request.count > 0 && request.count <= 99);
    std::vector<std::vector<Goods>> contents(request.count);
    for (auto& goods : contents) goods = contentsOf(player, box, request.index);
    spend(player, {Goods::item(request.itemid, request.count)});
    cs_rewards_sweep opened;
    for (const auto& goods : contents) opened.rewards_l.push_back(grant(player, goods));
    countBoxesOpened(player, request.itemid, contents);
    return opened;
}

void addVipExp(Player& player, const cs_item& used) {
    const g_item_vip& row = requireRow(g_item_vip_k.find(used.id));
    require(used.count > 0);
    const uint32_t gain = timesCount(row.vip_exp, used.count);
    addedCount(player.state.vip_exp, gain);
    spend(player, {Goods::item(used.id, used.count)});
    gainVipExp(player, gain);
}

uint32_t expansionPrice(uint8_t type, uint32_t number) {
    uint32_t price = 0;
    for (const auto& row : g_knapsack_expansion_consume_k) {
        if (row.type == type && row.id <= number) price = std::max(price, row.consume);
    }
    return price;
}

/// A bag grows by whole steps up to its table's most.
void requireRoom(const cs_knapsack_capacity& bag, uint32_t count) {
    const g_knapsack_expansion* row = g_knapsack_expansion_k.find(E_g_knapsack_expansion{bag.type});
    require(row != nullptr && row->expansion_number != 0 && count != 0);
    const uint32_t step = row->expansion_number;
    require(bag.capacity < row->max_expansion && count <= row->max_expansion / step - bag.capacity / step);
}

void expandBag(Player& player, const cs_uint8_double& request) {
    const auto [type, count] = request;
    auto& bags = player.state.knapsack;
    const auto held = std::ranges::find(bags, type, &cs_knapsack_capacity::type);
    cs_knapsack_capacity bag = held == bags.end() ? cs_knapsack_capacity{.type = type} : *held;
    requireRoom(bag, count);

    uint32_t price = 0;
    for (uint32_t i = 1; i <= count; ++i) price = addedCount(price, expansionPrice(type, bag.add_number + i));
    auto currency =
        static_cast<E_g_res_type>(TableUtil::GetGlobalVarInt(E_g_global_var::knapsack_expansion_consume_type));
    if (currency == E_g_res_type::diamond && player.state.diamond < price) currency = E_g_res_type::diamond_real;
    const uint32_t capacity =
        addedCount(bag.capacity, timesCount(count, g_knapsack_expansion_k.at(type).expansion_number));
    spend(player, {Goods::resource(currency, price)});

    bag.add_number += count;
    bag.capacity = capacity;
    if (held == bags.end()) {
        bags.push_back(bag);
    } else {
        *held = bag;
    }
    player.push<cs_s_push_type::knapsack_add_capacity>(bag);
}

/// Only into a bag that has room for it.
void takeParked(Player& player, const cs_ulong& guid) {
    auto& parked = player.state.temp.items;
    const auto found = std::ranges::find(parked, guid.ul, &cs_temp_item::guid);
    require(found != parked.end() && !isBagFull(player, E_g_reward_type{found->type}));
    const cs_temp_item entry = *found;
    parked.erase(found);
    grant(player, {Goods::of(entry.type, entry.id, 1)});
    player.push<cs_s_push_type::temp_delete>(entry);
}

/// Each entry in turn that its bag has room for; the others wait on. Taking none is refused, as one entry that its bag
/// has no room for is.
void takeAllParked(Player& player) {
    std::vector<uint64_t> guids;
    for (const cs_temp_item& entry : player.state.temp.items) guids.push_back(entry.guid);
    bool tookAny = false;
    for (const uint64_t guid : guids) {
        const auto& parked = player.state.temp.items;
        const auto found = std::ranges::find(parked, guid, &cs_temp_item::guid);
        if (isBagFull(player, E_g_reward_type{found->type})) continue;
        takeParked(player, {guid});
        tookAny = true;
    }
    require(tookAny);
}

uint32_t veteranStockOf(const g_item& row) {
    switch (E_g_item_type{row.type}) {
        using enum E_g_item_type;
        case itembox:
        case vip_exp:
        case magic_jade:
        case riding_upgrade: return 12;
        case hero_equip_piece:
        case mount_piece: return 60;
        case hero_upgrade:
        case hero_destiny:
        case hero_equip_cultivate:
        case hero_equip_inlay:
        case hero_magic_weapon_break:
        case hero_equip_upgrade: return 500;
        default: return 0;
    }
}

/// What other features have given stays as it is.
void stockBackpack(Player& player) {
    for (const g_item& row : g_item_k) {
        const uint32_t stock = veteranStockOf(row);
        if (stock != 0 && std::ranges::count(player.state.items, row.id, &cs_item::id) == 0)
            player.state.items.push_back({row.id, stock});
    }
}

const Feature backpack("backpack", [](Feature& feature) {
    feature.seedVeteran(stockBackpack);
    feature.serve<cs_request_type::item_sell>(sell);
    feature.serve<cs_request_type::itembox_open>(openBoxes);
    feature.serve<cs_request_type::item_add_vip_exp>(addVipExp);
    feature.serve<cs_request_type::add_knapsack_capacity>(expandBag);
    feature.serve<cs_request_type::temp_get>(takeParked);
    feature.serve<cs_request_type::temp_get_all>(takeAllParked);
});

}  // namespace
}  // namespace legions::localserver
