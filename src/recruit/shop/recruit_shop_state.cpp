/*
 * Keeps the goods of the recruitment shop as the server sends them, and turns buying, refreshing
 * and fetching new goods into requests. The snapshot and the push of new goods both go through
 * newRecruitShopItems, which replaces the timer and the whole list; the push for a single good
 * changes that good in place. The requests are const and alter no goods themselves. Each is
 * preceded by a local check, whose verdict goes to requestIf with the shop's words for refusals.
 */
#include "recruit/shop/recruit_shop_state.h"

#include "player/items/items.h"
#include "player/state/daily_counters.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "recruit/recruit_targets.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

constexpr RefusalWords recruitShopWords{"ui_failTips_recruitShop_"};

using Push = cs_s_push_type;

const PlayerFeature<RecruitShopState> recruitShopState;
const StoreKind store(E_g_function::store_recruit,
                      [](PlayerState& player) -> Store& { return player.feature<RecruitShopState>(); });

const FeaturePush<Push::new_recruit_shop_items> handle_new_recruit_shop_items(&RecruitShopState::newRecruitShopItems);
const FeaturePush<Push::update_recruit_shop_item> handle_update_recruit_shop_item(&RecruitShopState::update);

uint16_t refreshItem() {
    return static_cast<uint16_t>(TableUtil::GetGlobalVarInt(E_g_global_var::shop_refresh_need_item_id));
}

}  // namespace

void RecruitShopItem::update(const cs_recruit_shop_item& record) {
    // Stored before the event is raised, so listeners read the new record.
    item_ = record;
    eventUpdate.raise();
}

ShopItemCanBuy RecruitShopItem::canBuy() const {
    // Asked first, so a good already bought is reported as such even when the player could not pay
    // for it either.
    if (isBought()) return ShopItemCanBuy::AlreadyBought;
    return ps_.isEnoughResource(needResType(), needResValue()) ? ShopItemCanBuy::Ok
                                                               : ShopItemCanBuy::NotEnoughResources;
}

void RecruitShopItem::buy(Answer answered) const {
    requestIf<cs_request_type::recruit_shop_goods_buy>(mayBuy(1), {guid()}, std::move(answered), recruitShopWords);
}

Offer RecruitShopItem::offer() const {
    return {item_.type, item_.id, item_.num, needResType(), item_.need_res_value};
}

bool RecruitShopItem::isRare() const {
    return g_recruit_shop_rare_k.contains(item_.id, item_.type);
}

// The count plays no part: a good is bought once and whole.
Verdict RecruitShopItem::mayBuy(uint32_t) const {
    const ShopItemCanBuy check = canBuy();
    if (check == ShopItemCanBuy::Ok) return {};
    if (check == ShopItemCanBuy::AlreadyBought) return Refusal(recruitShopWords, check);
    return Refusal::lacking(needResType());
}

RecruitShopState::RecruitShopState(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    newRecruitShopItems(snapshot.recruit_shop_goods);
}

void RecruitShopState::newRecruitShopItems(const cs_recruit_shop_items& record) {
    timer_ = ServerTimer(record.timer);
    // The goods are made anew even where a guid returns. An item still held elsewhere lives on,
    // but later updates no longer reach it.
    goods_.clear();
    for (const cs_recruit_shop_item& item : record.items)
        goods_.push_back(std::make_shared<RecruitShopItem>(ps_, item));
    eventGoodsChanged.raise();
    eventUpdate.raise();
}

void RecruitShopState::update(const cs_recruit_shop_item& record) {
    // The loop walks a copy, because a listener to the events raised inside may replace goods_ and
    // would otherwise break the iteration.
    for (const auto& item : std::vector(goods_)) {
        if (item->guid() != record.guid) continue;
        item->update(record);
        eventSevenDayRecruitShopUpdate.raise();
        break;
    }
    // Raised even when no good has the record's guid; the other event needs a match.
    eventUpdate.raise();
}

// The recruitment tutorial buys the first good.
std::string RecruitShopState::firstCellGuideTarget() const {
    return forceGuide::getName_RecruitHero();
}

uint8_t RecruitShopState::RefreshTimesCurrent() const {
    return ps_.feature<DailyCounters>().recruitRefreshTimesDaily();
}

uint8_t RecruitShopState::RefreshTimesMax() const {
    return g_vip_k.at(ps_.vip()).recruit_shop_refresh_times;
}

E_g_res_type RecruitShopState::refreshNeedResType() const {
    return E_g_res_type{TableUtil::GetGlobalVarInt(E_g_global_var::recruit_shop_refresh_need_res_type)};
}

uint32_t RecruitShopState::refreshNeedRes() const {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::recruit_shop_refresh_need_res_value));
}

ShopRefreshError RecruitShopState::canRefresh() const {
    // The limit comes before the price: with 5 of 5 refreshes used, a refresh item in stock does
    // not help.
    if (RefreshTimesCurrent() >= RefreshTimesMax()) return ShopRefreshError::NotEnoughTimes;
    // Either way of paying is enough: one refresh item with no resource at all passes.
    const bool affordable =
        isEnoughItem(ps_, refreshItem(), 1) || ps_.isEnoughResource(refreshNeedResType(), refreshNeedRes());
    return affordable ? ShopRefreshError::OK : ShopRefreshError::NotEnoughResource;
}

void RecruitShopState::refreshGoods(Answer answered) const {
    const bool inRealDiamonds = ps_.isEnoughResource(refreshNeedResType(), refreshNeedRes(), true);
    requestIf<cs_request_type::recruit_shop_refresh>(refreshVerdict(canRefresh(), inRealDiamonds), {},
                                                     std::move(answered), recruitShopWords);
}

void RecruitShopState::getGoods(Answer answered) const {
    // An empty verdict lets the request through; until the timer has run out, the refusal "notDue"
    // takes its place.
    const Verdict due = isTimeout() ? Verdict() : Refusal(recruitShopWords, std::string("notDue"));
    requestIf<cs_request_type::recruit_shop_goods_get>(due, {}, std::move(answered), recruitShopWords);
}

}  // namespace legions
