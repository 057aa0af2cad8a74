/*
 * Links game functions to the shops that the store window shows, and holds the rules for paid
 * refreshes that the shops share. A StoreKind records how to find its shop and sets up the route
 * that opens the window with the function's id; storeOf later turns such an id back into the shop.
 */
#include "goods/shops/store.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

#include "player/functions/func_util.h"
#include "tables/table_util.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// A static inside a function, because StoreKind objects are themselves static in several source
// files and their order of construction is not fixed. The map is thus made at its first use.
std::map<E_g_function, StoreKind::Find>& kinds() {
    static std::map<E_g_function, StoreKind::Find> all;
    return all;
}

}  // namespace

Verdict refreshVerdict(ShopRefreshError check, bool paysOtherwise) {
    // Only a lack of the currency can be made up for by paying otherwise; used-up refreshes are
    // refused below whatever the player holds.
    if (check == ShopRefreshError::NotEnoughResource && paysOtherwise) return {};
    if (check == ShopRefreshError::NotEnoughTimes)
        return Refusal(storeWords, std::string("ui_failTips_unEnough_refreshTime"));
    return Verdict::of(check, ShopRefreshError::OK, shopRefreshWords);
}

uint32_t RefreshableShop::refreshNeedRes() const {
    return StoreUtil::RefShopNeedResNum(RefreshTimesCurrent());
}

StoreKind::StoreKind(E_g_function function, Find find, MayOpen mayOpen) {
    kinds()[function] = find;
    FunctionRoute(function, [function, mayOpen] {
        // Without a check the store opens at once; a check that fails ends here silently, having
        // told the reason itself.
        if (mayOpen && !mayOpen()) return;
        StoreData data;
        data.type = function;
        UIWindowMgr::open("UI_Store", data);
    });
}

Store* StoreKind::storeOf(PlayerState& player, E_g_function function) {
    return kinds().contains(function) ? &kinds().at(function)(player) : nullptr;
}

uint16_t StoreUtil::RefShopItemNeed() {
    return static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::shop_refresh_need_item_id));
}

uint32_t StoreUtil::RefShopNeedResNum(uint8_t used) {
    // Taken as the server takes them, in 64 bits: a price past what a purse holds is as much as it holds, which is
    // too much for anyone, where 32 bits would wrap it round to a few diamonds.
    const auto base = static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::shop_refresh_need_res_num_base));
    const auto step =
        static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::shop_refresh_need_res_num_delta));
    // With a base of 20 and a step of 10, the first refresh costs 20 and the fourth, after 3 used,
    // costs 50.
    const uint64_t price = uint64_t{base} + uint64_t{used} * step;
    return static_cast<uint32_t>(std::min<uint64_t>(price, std::numeric_limits<uint32_t>::max()));
}

void openPurchaseDialog(GoodsPtr goods, uint32_t buyNum) {
    BuyGoodsData data;
    data.goods = std::move(goods);
    data.buyNum = buyNum;
    UIWindowMgr::open("UI_ShopItemSale", data);
}

}  // namespace legions
