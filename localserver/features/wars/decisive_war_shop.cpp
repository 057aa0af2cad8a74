// The decisive war's shop: some of the mall's goods for war medals, laid out anew every few hours and on request.
// A paid refresh takes a refresh horn when the player has one, else diamonds that grow with each refresh of the day.

#include <algorithm>

#include "localserver/feature.h"
#include "localserver/features/player/progress.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Var = E_g_global_var;

/// How long the goods stay before the shop renews them by itself.
constexpr uint32_t kRenewSeconds = 4 * 3600;
/// The medals a good costs for each hundred of its price in the mall.
constexpr uint32_t kMedalsPerHundred = 20;

uint32_t setting(Var variable) {
    return static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(variable)));
}

/// Draws the goods, a different part of the mall after each layout.
void layOut(Player& player) {
    struct Layouts {
        uint32_t count = 0;
    };
    cs_jueZhan_shops& shop = player.state.jueZhan_shops;
    shop.shops.clear();
    const auto offered = g_mall_k.filter([](const g_mall& row) { return row.mall_type != E_g_mall_type::activity; });
    const uint32_t first = player.data<Layouts>().count++ * 3;
    for (uint32_t i = 0; i < setting(Var::jueZhan_shop_item_count) && !offered.empty(); ++i) {
        const g_mall& row = *offered.at((first + i) % offered.size());
        shop.shops.push_back(
            {.guid = player.newGuid(),
             .reward_type = row.reward_type,
             .reward_id = row.template_id,
             .reward_num = row.num,
             .need_res_type = static_cast<uint8_t>(E_g_res_type::jueZhan_coin),
             .need_res_num = std::max<uint32_t>(1, uint64_t{row.need_res_value} * kMedalsPerHundred / 100)});
    }
    shop.timer = player.timer(kRenewSeconds);
    player.push<Push::jueZhan_shops_update>(shop);
}

void renewWhenDue(Player& player) {
    const cs_timer& timer = player.state.jueZhan_shops.timer;
    if (player.now() >= timer.ts + timer.dur) layOut(player);
}

void refresh(Player& player) {
    const cs_timer& timer = player.state.jueZhan_shops.timer;
    if (player.now() >= timer.ts + timer.dur) return layOut(player);
    cs_daily_appointed& counters = countersToday(player);
    require(counters.jueZhan_shop_refersh_times < g_vip_k.at(player.state.player_info.vip).jueZhan_shop_refresh_times);
    const uint32_t horn = setting(Var::shop_refresh_need_item_id);
    const uint32_t price =
        steppedPrice(setting(Var::shop_refresh_need_res_num_base), setting(Var::shop_refresh_need_res_num_delta),
                     counters.jueZhan_shop_refersh_times);
    const bool hasHorn = horn != 0 && std::ranges::count(player.state.items, horn, &cs_item::id) > 0;
    const auto currency = E_g_res_type{static_cast<uint8_t>(setting(Var::shop_refresh_need_res_type))};
    const bool inRealDiamonds = currency == E_g_res_type::diamond && player.state.diamond < price;
    spend(player, {hasHorn ? Goods::item(horn, 1)
                           : Goods::resource(inRealDiamonds ? E_g_res_type::diamond_real : currency, price)});
    ++counters.jueZhan_shop_refersh_times;
    pushCounters(player);
    layOut(player);
}

void buy(Player& player, const cs_ulong& guid) {
    auto& shops = player.state.jueZhan_shops.shops;
    const auto offer = std::ranges::find(shops, guid.ul, &cs_jueZhan_shop::guid);
    require(offer != shops.end() && !offer->is_buy);
    spend(player, {Goods::resource(E_g_res_type{offer->need_res_type}, offer->need_res_num)});
    grant(player, {Goods::of(offer->reward_type, offer->reward_id, offer->reward_num)});
    offer->is_buy = true;
    player.push<Push::jueZhan_shop_update>(*offer);
}

const Feature decisiveWarShop("decisive war shop", [](Feature& feature) {
    feature.seed(layOut);
    feature.beforeLogin(renewWhenDue);
    feature.serve<Request::jueZhan_shop_refresh>(refresh, E_g_function::jueZhan);
    feature.serve<Request::jueZhan_buy_item>(buy, E_g_function::jueZhan);
});

}  // namespace
}  // namespace legions::localserver
