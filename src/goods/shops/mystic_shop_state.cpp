/*
 * Holds the travelling merchant's goods, timer and count of refreshes as the server reports them,
 * and checks purchases and refreshes before they are requested. Pushes bring a whole new set of
 * goods, a change to one of them, or a new count; the state is stored first and the event raised
 * afterwards, so listeners read the new values. Neither buying nor refreshing touches that state
 * itself: both only send a request.
 */
#include "goods/shops/mystic_shop_state.h"

#include "core/session/svr_push_msg.h"
#include "player/items/items.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "town/town_hooks.h"

namespace legions {

constexpr RefusalWords mysticShopWords{"ui_failTips_mysticShop_"};
namespace {

using Push = cs_s_push_type;

MysticShopState& shop() {
    return PlayerState::current().feature<MysticShopState>();
}

const PlayerFeature<MysticShopState> mysticShopState;
const StoreKind store(E_g_function::store_mystic,
                      [](PlayerState& player) -> Store& { return player.feature<MysticShopState>(); });

// Unlike the two pushes below, this one also raises the town's event, and only once the shop holds
// the new goods.
const SvrPushMsg<Push::new_mystic_shop_items> handle_new_mystic_shop_items([](const cs_mystic_shop_items& record) {
    shop().new_mystic_shop_items(record);
    TownHooks::eventNewMysticShopItems.raise();
});
const FeaturePush<Push::update_mystic_shop_item> handle_update_mystic_shop_item(
    &MysticShopState::update_mystic_shop_item);
const FeaturePush<Push::mystic_shop_times_update> handle_mystic_shop_times_update(&MysticShopState::UpdateTimes);

}  // namespace

void MysticShopItem::update_state(const cs_mystic_shop_item& record) {
    item_ = record;
    eventUpdate.raise();
}

MysticShopItem::E_CanBuy MysticShopItem::canBuy() const {
    // Sold is tested first, so goods already bought are told as such even to a player who could
    // not pay.
    if (isSold()) return E_CanBuy::AlreadyBuy;
    return ps_.isEnoughResource(offer().currency, item_.need_res_value) ? E_CanBuy::OK : E_CanBuy::NotEnoughRes;
}

void MysticShopItem::buy(Answer answered) const {
    requestIf<cs_request_type::buy_mystic_shop_items>(mayBuy(1), {guid()}, std::move(answered), mysticShopWords);
}

Offer MysticShopItem::offer() const {
    return {item_.type, item_.id, item_.num, E_g_res_type{item_.need_res_type}, item_.need_res_value};
}

Verdict MysticShopItem::mayBuy(uint32_t) const {
    const E_CanBuy check = canBuy();
    // This refusal carries the currency itself, which is how a caller can tell it from the shop's
    // own words.
    if (check == E_CanBuy::NotEnoughRes) return Refusal::lacking(E_g_res_type{item_.need_res_type});
    return Verdict::of(check, E_CanBuy::OK, mysticShopWords);
}

MysticShopState::MysticShopState(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    // The order counts: taking in the goods may mark the merchant as new and sets the count to 0,
    // so the mark is cleared and the snapshot's count stored afterwards. A merchant already
    // present in the snapshot is thus not announced.
    new_mystic_shop_items(snapshot.mystic_shop_items);
    ResetMysticShop();
    UpdateTimes(snapshot.mystic_shop_times.value);
}

void MysticShopState::new_mystic_shop_items(const cs_mystic_shop_items& record) {
    // Must be read before timer_ is replaced: he counts as newly come only if the former stay was
    // over. Goods that arrive while the timer still runs are no arrival.
    isNewShop_ = timer_.isTimeout();
    timer_ = ServerTimer(record.timer);
    times_ = 0;
    items_.clear();
    for (const cs_mystic_shop_item& item : record.items) items_.push_back(std::make_shared<MysticShopItem>(ps_, item));
    eventGoodsChanged.raise();
}

void MysticShopState::update_mystic_shop_item(const cs_mystic_shop_item& record) {
    // Walks a copy, since update_state raises an event and a listener that led to a new set of
    // goods would otherwise invalidate the loop. A guid that matches nothing is ignored.
    for (const auto& item : std::vector(items_)) {
        if (item->guid() == record.guid) item->update_state(record);
    }
}

void MysticShopState::UpdateTimes(uint8_t times) {
    times_ = times;
    EvtMysticShopTimesUpdate.raise();
}

uint8_t MysticShopState::RefreshTimesMax() const {
    return g_vip_k.at(ps_.vip()).mystic_shop_refresh_times;
}

E_g_res_type MysticShopState::refreshNeedResType() const {
    return E_g_res_type{TableUtil::GetGlobalVarInt(E_g_global_var::mystic_shop_refresh_need_res_type)};
}

ShopRefreshError MysticShopState::canRefresh() const {
    // The limit comes before the means: with 3 of 3 refreshes used, the answer is NotEnoughTimes
    // even if the player holds the refresh item. Below the limit, either the item or the currency
    // is enough.
    if (times_ >= RefreshTimesMax()) return ShopRefreshError::NotEnoughTimes;
    const bool affordable = isEnoughItem(ps_, StoreUtil::RefShopItemNeed(), 1) ||
                            ps_.isEnoughResource(refreshNeedResType(), refreshNeedRes());
    return affordable ? ShopRefreshError::OK : ShopRefreshError::NotEnoughResource;
}

void MysticShopState::refresh(Answer answered) const {
    // Asks about the currency again with the last argument set, as canRefresh does not. A yes here
    // lets a NotEnoughResource through in refreshVerdict, but not a NotEnoughTimes.
    const bool inRealDiamonds = ps_.isEnoughResource(refreshNeedResType(), refreshNeedRes(), true);
    requestIf<cs_request_type::refresh_mystic_shop_items>(refreshVerdict(canRefresh(), inRealDiamonds), {},
                                                          std::move(answered), mysticShopWords);
}

}  // namespace legions
