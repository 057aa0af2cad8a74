// Each member's own alliance shop: a few goods drawn for him, each sold once, drawn anew when its period ends or when
// he pays for it.
#include <algorithm>
#include <array>

#include "localserver/feature.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "localserver/features/player/progress.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Res = E_g_res_type;
using Reward = E_g_reward_type;

uint32_t setting(E_g_global_var variable) {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(variable));
}

// One entry of the list that the shop draws from. `coins` buys the whole lot of `count`, not a
// single piece: 60 coins pay for both pieces of item 142.
struct ShopOffer {
    Reward type;
    uint32_t id;
    uint32_t count;
    uint32_t coins;
};
/// What the shop draws from, priced in alliance coins.
constexpr std::array<ShopOffer, 8> kOffers = {{
    {Reward::resource, static_cast<uint32_t>(Res::money), 20000, 40},
    {Reward::item, 142, 2, 60},
    {Reward::item, 113, 3, 90},
    {Reward::item, 114, 3, 90},
    {Reward::item, 151, 1, 120},
    {Reward::resource, static_cast<uint32_t>(Res::diamond), 50, 150},
    {Reward::item, 115, 2, 160},
    {Reward::item, 116, 2, 200},
}};

cs_alliance_member_shops& shopOf(Player& player) {
    return player.state.alliance_data.shops;
}

// Replaces the whole list, bought goods included, and starts a new period from now, so a paid
// refresh also restarts the clock. It sends nothing; a caller whose client is waiting must push
// the shop himself.
void drawGoods(Player& player) {
    cs_alliance_member_shops& shop = shopOf(player);
    shop.shops.clear();
    // Capped at the length of the list, so that the walk below cannot wrap far enough to offer the
    // same entry twice.
    const auto count = std::min<size_t>(setting(E_g_global_var::alliance_shop_item_num), kOffers.size());
    // Each draw begins further along the list, without taking from the world's random numbers.
    const size_t first = player.newGuid() % kOffers.size();
    for (size_t each = 0; each < count; ++each) {
        // Wraps past the end of the list: with `first` 6 and `count` 4 the entries drawn are 6, 7,
        // 0 and 1.
        const ShopOffer& offer = kOffers[(first + each) % kOffers.size()];
        shop.shops.push_back({.guid = player.newGuid(),
                              .reward_type = static_cast<uint8_t>(offer.type),
                              .reward_id = offer.id,
                              .reward_num = offer.count,
                              .need_res_type = static_cast<uint8_t>(Res::alliance_coin),
                              .need_res_num = offer.coins});
    }
    shop.timer = player.timer(setting(E_g_global_var::alliance_shop_refresh_period));
}

// An empty shop counts as over, which gives a player without goods his first draw. The end itself
// is included: with `ts` 1000 and `dur` 3600 the period is over from 4600 on.
bool periodOver(Player& player) {
    const cs_timer& timer = shopOf(player).timer;
    return shopOf(player).shops.empty() || player.now() >= timer.ts + timer.dur;
}

void buy(Player& player, const cs_ulong& guid) {
    requireFunds(requireAlliance(player));
    std::vector<cs_alliance_member_shop>& goods = shopOf(player).shops;
    const auto found = std::ranges::find(goods, guid.ul, &cs_alliance_member_shop::guid);
    // An unknown guid, such as one from goods since replaced, is refused like a second purchase.
    require(found != goods.end() && !found->is_buy);
    // The price and reward come from the stored goods, not from `kOffers`, so a purchase follows
    // what was drawn for him.
    spend(player, {Goods::resource(Res(found->need_res_type), found->need_res_num)});
    grant(player, {Goods::of(found->reward_type, found->reward_id, found->reward_num)});
    found->is_buy = true;
    player.push<Push::alliance_shop_update>(*found);
    raiseActivity(player, E_g_alliance_active::buy_item);
}

/// A paid refresh takes a voucher when he holds one, else the day's rising price.
void payForRefresh(Player& player) {
    cs_daily_appointed& counters = countersToday(player);
    const g_vip* vip = g_vip_k.find(player.state.player_info.vip);
    // The limit depends on his VIP level and covers voucher refreshes too, since both kinds are
    // counted below. With a limit of 3 he may refresh at counts 0, 1 and 2.
    require(vip && counters.alliance_shop_ref_times < vip->alliance_shop_ref_times);
    const uint32_t voucher = setting(E_g_global_var::shop_refresh_need_item_id);
    const auto held = std::ranges::find(player.state.items, voucher, &cs_item::id);
    // A setting of 0 means that there is no voucher, and the price is then charged.
    if (voucher != 0 && held != player.state.items.end() && held->count > 0) {
        spend(player, {Goods::item(voucher, 1)});
    } else {
        const uint32_t price =
            steppedPrice(setting(E_g_global_var::shop_refresh_need_res_num_base),
                         setting(E_g_global_var::shop_refresh_need_res_num_delta), counters.alliance_shop_ref_times);
        auto currency = Res(setting(E_g_global_var::shop_refresh_need_res_type));
        // The client offers real diamonds for diamonds that he lacks.
        if (currency == Res::diamond && player.state.diamond < price) currency = Res::diamond_real;
        spend(player, {Goods::resource(currency, price)});
    }
    // Raised only after the payment, so the price above is worked out from the refreshes already
    // made today.
    ++counters.alliance_shop_ref_times;
    pushCounters(player);
    raiseActivity(player, E_g_alliance_active::shop_refresh);
}

// Free once the period is over, and then neither the day's count nor the funds check applies.
// Otherwise payment comes before the draw, so a refused payment leaves the old goods in place.
void refresh(Player& player) {
    ServerAlliance& alliance = requireAlliance(player);
    if (!periodOver(player)) {
        requireFunds(alliance);
        payForRefresh(player);
    }
    drawGoods(player);
    player.push<Push::alliance_shop_refresh>(shopOf(player));
}

const Feature shop("alliance shop", [](Feature& feature) {
    // Renews an expired shop before he logs in, whether or not he is in an alliance. During a
    // session it is redrawn only when he asks for a refresh.
    feature.beforeLogin([](Player& player) {
        if (periodOver(player)) drawGoods(player);
    });
    feature.serve<Request::alliance_shop_buy>(buy, E_g_function::alliance);
    feature.serve<Request::alliance_shop_refresh>(refresh, E_g_function::alliance);
});

}  // namespace
}  // namespace legions::localserver
