/*
 * Builds the shops that are written in the table g_shop and checks purchases from them before a
 * request is sent. The goods are made once, with the state, and the player's means are looked up
 * anew at each check.
 */
#include "goods/shops/shop_state.h"

#include "goods/goods_targets.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/shop.h"
#include "tables/rows.h"

namespace legions {
namespace {

const PlayerFeature<ShopState> shops;

constexpr RefusalWords shopWords{"ui_failTips_shop_"};

/// The goods to which the guide of the battle store leads.
constexpr uint32_t kGuidedGoods = 31001;

}  // namespace

bool ShopItem::canBuy(uint32_t count) const {
    return count != 0 && ps_.isEnoughResource(offer().currency, item_.need_res);
}

void ShopItem::shop_buy(uint32_t count, Answer answered) const {
    requestIf<cs_request_type::shop_buy>(mayBuy(count), {item_.id, item_.goods_id, count}, std::move(answered));
}

Offer ShopItem::offer() const {
    return {item_.reward_type, item_.template_id, item_.num, E_g_res_type{item_.res_type}, item_.need_res};
}

std::string ShopItem::guideTargetName() const {
    // Compared with the template id, not the goods id, so the name goes to these goods in
    // whichever shop offers them.
    return item_.template_id == kGuidedGoods ? forceGuide::getName_Shop_GuidedGoods() : std::string();
}

Verdict ShopItem::mayBuy(uint32_t count) const {
    // canBuy gives a bare no for two reasons; the count is looked at again below to tell them
    // apart.
    if (canBuy(count)) return {};
    // A purchase of none lacks nothing.
    if (count == 0) return Refusal(shopWords, std::string("NumError"));
    return Refusal::lacking(E_g_res_type{item_.res_type});
}

ShopState::ShopState(PlayerState& player, const cs_player_state&) {
    // The snapshot is not needed, as the table holds everything. Should two rows share both ids,
    // the later one replaces the earlier.
    for (const g_shop& row : g_shop_k) shopStates[row.id][row.goods_id] = std::make_shared<ShopItem>(player, row);
}

}  // namespace legions
