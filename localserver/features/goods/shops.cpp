// The table shops, the mystic shop and gift codes.

#include "localserver/features/goods/shops.h"

#include <algorithm>

#include "base/math/random.h"
#include "localserver/features/activities/seven_day.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

constexpr uint32_t kWelcomeGift = 910001;

struct MerchantData {
    /// Won fights since he last came.
    uint32_t fightsWithout = 0;
    Random random{7};
};

uint32_t setting(E_g_global_var variable) {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(variable));
}

/// A purchase of none would count for the seven days' task for nothing.
void buyFromTableShop(Player& player, const cs_shop& order) {
    const g_shop& row = requireRow(g_shop_k.find(order.id, order.goods_id));
    require(order.goods_count > 0);
    trade(player, {Goods::resource(E_g_res_type{row.res_type}, row.need_res).times(order.goods_count)},
          {Goods::of(row.reward_type, row.template_id, row.num).times(order.goods_count)});
    addToSevenDayCount(player, E_g_sevenDay_activity_type::equip_shop_buy, 1);
}

/// The mall's goods on its pages: the activity's goods are sold only where their activity offers them.
std::vector<const g_mall*> mallPages() {
    return g_mall_k.filter([](const g_mall& row) { return row.mall_type != E_g_mall_type::activity; });
}

/// The merchant offers some of the mall's goods, more cheaply; none when the mall has none.
void layOutMysticGoods(Player& player) {
    cs_mystic_shop_items& shop = player.state.mystic_shop_items;
    shop.items.clear();
    const auto offered = mallPages();
    for (size_t i = 0; !offered.empty() && i < setting(E_g_global_var::mystic_shop_goods_cnt); ++i) {
        const g_mall& row = *offered.at((i * 2 + player.state.mystic_shop_times.value) % offered.size());
        shop.items.push_back({player.newGuid(), row.reward_type, row.template_id, row.num, row.need_res_type,
                              static_cast<uint32_t>(uint64_t{row.need_res_value} * 3 / 5)});
    }
    player.push<Push::new_mystic_shop_items>(shop);
    player.push<Push::mystic_shop_times_update>(player.state.mystic_shop_times);
}

/// He stays for the tables' time, and his refreshes are counted anew.
void bringTheMerchant(Player& player) {
    player.state.mystic_shop_items.timer = player.timer(setting(E_g_global_var::mystic_shop_dur));
    player.state.mystic_shop_times.value = 0;
    layOutMysticGoods(player);
}

/// His goods and refreshes are there only while he stays.
void requireTheMerchant(const Player& player) {
    const cs_timer& stay = player.state.mystic_shop_items.timer;
    require(player.now() < stay.ts + stay.dur);
}

void refreshMysticShop(Player& player) {
    requireTheMerchant(player);
    const uint32_t horn = setting(E_g_global_var::shop_refresh_need_item_id);
    uint8_t& times = player.state.mystic_shop_times.value;
    // His refreshes of one stay are as many as the player's VIP level allows.
    const g_vip* vip = g_vip_k.find(player.state.player_info.vip);
    require(vip != nullptr && times < vip->mystic_shop_refresh_times);
    const uint32_t price = steppedPrice(setting(E_g_global_var::shop_refresh_need_res_num_base),
                                        setting(E_g_global_var::shop_refresh_need_res_num_delta), times);
    const bool hasHorn = std::ranges::count(player.state.items, horn, &cs_item::id) > 0;
    spend(player,
          {hasHorn ? Goods::item(horn, 1)
                   : Goods::resource(player.state.diamond < price ? E_g_res_type::diamond_real : E_g_res_type::diamond,
                                     price)});
    ++times;
    layOutMysticGoods(player);
}

void buyFromMysticShop(Player& player, const cs_ulong& guid) {
    requireTheMerchant(player);
    auto& items = player.state.mystic_shop_items.items;
    const auto item = std::ranges::find(items, guid.ul, &cs_mystic_shop_item::guid);
    require(item != items.end() && item->status == cs_mystic_shop_item_status::normal);
    spend(player, {Goods::resource(E_g_res_type{item->need_res_type}, item->need_res_value)});
    grant(player, {Goods::of(item->type, item->id, item->num)});
    item->status = cs_mystic_shop_item_status::sold;
    player.push<Push::update_mystic_shop_item>(*item);
}

}  // namespace

uint32_t& fightsWithoutTheMerchant(Player& player) {
    return player.data<MerchantData>().fightsWithout;
}

void mayBringTheMerchant(Player& player, int fights) {
    const cs_timer& stay = player.state.mystic_shop_items.timer;
    if (stay.ts + stay.dur > player.now()) return;
    // Not before his shop has opened to the player.
    const g_function_unlock* unlock = g_function_unlock_k.find(E_g_function::store_mystic);
    if (!unlock || player.state.player_info.level < unlock->unlock_player_level) return;
    MerchantData& data = player.data<MerchantData>();
    const float chance = TableUtil::GetGlobalVarFloat(E_g_global_var::mystic_shop_new_story_prob);
    const uint32_t guarantee = setting(E_g_global_var::mystic_shop_guarantee);
    for (int fight = 0; fight < fights; ++fight) {
        ++data.fightsWithout;
        if (data.random.value() < chance || (guarantee != 0 && data.fightsWithout >= guarantee)) {
            data.fightsWithout = 0;
            return bringTheMerchant(player);
        }
    }
}

namespace {

cs_exchange_resp redeem(Player& player, const cs_string& code) {
    struct Redeemed {
        bool welcome = false;
    };
    require(code.s == "WELCOME", cs_error::exchange_not_exist);
    require(!std::exchange(player.data<Redeemed>().welcome, true), cs_error::exchange_already_used);
    return {.rewards = grantRewardSet(player, kWelcomeGift)};
}

const Feature shops("shops", [](Feature& feature) {
    feature.seedVeteran(bringTheMerchant);
    feature.serve<Request::shop_buy>(buyFromTableShop);
    feature.serve<Request::refresh_mystic_shop_items>(refreshMysticShop, E_g_function::store_mystic);
    feature.serve<Request::buy_mystic_shop_items>(buyFromMysticShop, E_g_function::store_mystic);
    feature.serve<Request::exchange>(redeem);
});

}  // namespace
}  // namespace legions::localserver
