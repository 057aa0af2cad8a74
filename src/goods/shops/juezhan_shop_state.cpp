/*
 * Holds the offers of the decisive war's shop for one player, with the checks for buying and
 * refreshing. The login snapshot and the push of the whole shop both go through shopItemsUpdate(),
 * which builds the offers anew, while the push of one offer changes it in place and raises that
 * offer's own event. Buying and refreshing check the held state first and then send a request.
 * Neither changes the offers itself; that is left to the pushes.
 */
#include "goods/shops/juezhan_shop_state.h"

#include "core/session/svr_push_msg.h"
#include "player/items/items.h"
#include "player/rewards/rwd_util.h"
#include "player/state/daily_counters.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Push = cs_s_push_type;

constexpr RefusalWords decisiveWarShopWords{"ui_failTips_jueZhanShop_"};

const PlayerFeature<JueZhanShopState> jueZhanShopState;
const StoreKind store(E_g_function::store_juezhan,
                      [](PlayerState& player) -> Store& { return player.feature<JueZhanShopState>(); });

const FeaturePush<Push::jueZhan_shops_update> handle_jueZhan_shop_items_update(&JueZhanShopState::shopItemsUpdate);
const FeaturePush<Push::jueZhan_shop_update> handle_jueZhan_shop_item_update(&JueZhanShopState::shopItemUpdate);

}  // namespace

cs_rewards JueZhanShopItemState::csRewards() const {
    return RwdUtil::RwdInfo2CSRwds(state_.reward_type, state_.reward_id, state_.reward_num);
}

void JueZhanShopItemState::update(const cs_jueZhan_shop& record) {
    state_ = record;
    eventUpdate.raise();
}

ShopItemCanBuy JueZhanShopItemState::canBuyItem() const {
    // A bought offer reports this even when the player also lacks the currency.
    if (is_buy()) return ShopItemCanBuy::AlreadyBought;
    return ps_.isEnoughResource(E_g_res_type{need_res_type()}, need_res_num()) ? ShopItemCanBuy::Ok
                                                                               : ShopItemCanBuy::NotEnoughResources;
}

void JueZhanShopItemState::BuyItem(Answer answered) const {
    requestIf<cs_request_type::jueZhan_buy_item>(mayBuy(1), {guid()}, std::move(answered), decisiveWarShopWords);
}

Offer JueZhanShopItemState::offer() const {
    return {state_.reward_type, state_.reward_id, state_.reward_num, E_g_res_type{need_res_type()}, need_res_num()};
}

// The count plays no part, since an offer is bought whole and once. A missing currency gets a
// refusal that names it; other failures take their text from decisiveWarShopWords.
Verdict JueZhanShopItemState::mayBuy(uint32_t) const {
    const ShopItemCanBuy check = canBuyItem();
    if (check == ShopItemCanBuy::NotEnoughResources) return Refusal::lacking(E_g_res_type{need_res_type()});
    return Verdict::of(check, ShopItemCanBuy::Ok, decisiveWarShopWords);
}

/// Its cell opens the dialog also for medals that the player lacks, whose tip the dialog tells.
Verdict JueZhanShopItemState::mayOpen() const {
    return evenIfLacking(mayBuy(1));
}

JueZhanShopState::JueZhanShopState(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    shopItemsUpdate(snapshot.jueZhan_shops);
}

void JueZhanShopState::shopItemsUpdate(const cs_jueZhan_shops& record) {
    // The old offer objects are dropped, not updated, so whoever holds one must fetch the new ones
    // from shopItems() after eventGoodsChanged.
    shopItems_.clear();
    shopItemsDic_.clear();
    for (const cs_jueZhan_shop& offer : record.shops) {
        auto item = std::make_shared<JueZhanShopItemState>(ps_, offer);
        shopItems_.push_back(item);
        // The list and the map share the same object. If a guid came twice, the list would keep
        // both offers and the map the later one.
        shopItemsDic_[offer.guid] = item;
    }
    timer_ = ServerTimer(record.timer);
    // Raised last, so that listeners find the new offers and the new timer together.
    eventGoodsChanged.raise();
}

void JueZhanShopState::shopItemUpdate(const cs_jueZhan_shop& record) {
    // The loop runs over a copy because update() raises an event, and a handler that led to
    // shopItemsUpdate() would otherwise clear the vector under the loop. The copy also keeps the
    // offers alive meanwhile.
    for (const auto& item : std::vector(shopItems_)) {
        if (item->guid() == record.guid) item->update(record);
    }
}

uint8_t JueZhanShopState::MaxRefTimes() const {
    return g_vip_k.at(ps_.vip()).jueZhan_shop_refresh_times;
}

uint8_t JueZhanShopState::CurRefTimes() const {
    return ps_.daily().refreshJueZhanShopTimes();
}

E_g_res_type JueZhanShopState::refreshNeedResType() const {
    return E_g_res_type{TableUtil::GetGlobalVarInt(E_g_global_var::shop_refresh_need_res_type)};
}

ShopRefreshError JueZhanShopState::canRefreshShop() const {
    // The refresh that the timer brings is due, and costs nothing.
    if (timer_.isTimeout()) return ShopRefreshError::OK;
    // With a maximum of 3, a refresh is still possible at a count of 2 and refused at 3. This
    // comes before the means of payment, so having the item does not lift the limit.
    if (CurRefTimes() >= MaxRefTimes()) return ShopRefreshError::NotEnoughTimes;
    // One refresh item is enough by itself; the currency matters only without it.
    if (isEnoughItem(ps_, StoreUtil::RefShopItemNeed(), 1)) return ShopRefreshError::OK;
    return ps_.isEnoughResource(refreshNeedResType(), refreshNeedRes()) ? ShopRefreshError::OK
                                                                        : ShopRefreshError::NotEnoughResource;
}

void JueZhanShopState::RefreshShop(Answer answered) const {
    // This flag does not decide whether a refresh is possible. It goes to refreshVerdict() beside
    // the result of canRefreshShop().
    const bool inRealDiamonds = ps_.isEnoughResource(refreshNeedResType(), refreshNeedRes(), true);
    requestIf<cs_request_type::jueZhan_shop_refresh>(refreshVerdict(canRefreshShop(), inRealDiamonds), {},
                                                     std::move(answered), decisiveWarShopWords);
}

}  // namespace legions
