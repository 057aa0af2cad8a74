/*
 * Holds the tower shop's goods and its discount offer, built from the player's snapshot and kept
 * current by server pushes. Each good is one shared object listed both by id and by type, so a
 * push that updates it in place reaches both lists. Purchases run through a local check first, and
 * its verdict goes to requestIf along with the request. Buying does not itself change the counts
 * or the offer here; that happens when a push arrives.
 */
#include "modes/climb/climb_shop_state.h"

#include <algorithm>

#include "modes/climb/climb_state.h"
#include "player/rewards/rwd_util.h"
#include "player/state/counted.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

const PlayerFeature<ClimbShopState> climbShop;
const PlayerFeature<ClimbRecommendEquipState> climbOffer;
const FeaturePush<cs_s_push_type::climb_shop_update> handle_climb_shop_update(&ClimbShopState::shopItemUpdate);
const FeaturePush<cs_s_push_type::climb_recommend_equip_update> handle_climb_recommend_equip_update(
    &ClimbRecommendEquipState::recommendEquipUpdate);

// Both the check and the request cap through here, so they judge and send the same count: 300
// becomes 255 in each.
uint32_t cappedCount(uint32_t count) {
    return std::min(count, ClimbShopItem::kMaxCount);
}

}  // namespace

ClimbShopItem::ClimbShopItem(PlayerState& player, const cs_climb_shop& record)
    : ps_(player), id_(record.id), buy_times_(record.buyTimes), timer_(record.timer) {}

const g_climb_shop& ClimbShopItem::shop() const {
    // The row is looked up on first use and the pointer kept, so later reads skip the table
    // search.
    if (!shop_) shop_ = &g_climb_shop_k.at(id_);
    return *shop_;
}

uint8_t ClimbShopItem::sort_num() const {
    return shop().sort;
}

uint8_t ClimbShopItem::maxTimes() const {
    return shop().max_buy_times;
}

uint8_t ClimbShopItem::climbId() const {
    return shop().need_climb_id;
}

E_g_res_type ClimbShopItem::need_res_type() const {
    return E_g_res_type(shop().need_res_type);
}

uint32_t ClimbShopItem::need_res_num() const {
    return shop().need_res_num;
}

cs_rewards ClimbShopItem::csRewards() const {
    return RwdUtil::RwdInfo2CSRwds(shop().reward_type, shop().reward_id, shop().reward_num);
}

int ClimbShopItem::surplusTimes() const {
    if (maxTimes() == 0) return -1;
    // Once the timer has run out, the stored count belongs to the past period, so the full
    // allowance is back even before a push resets it.
    if (timer_.isTimeout()) return maxTimes();
    // With a limit of 5 and 3 bought this gives 2; a count above the limit gives 0, never the -1
    // that stands for no limit.
    return std::max(maxTimes() - buy_times_, 0);
}

// The first failing check names the reason: floor, then purchases left, then price.
ClimbShopItem::E_CanBuy ClimbShopItem::canBuyItem(uint32_t count) const {
    count = cappedCount(count);
    if (ps_.feature<ClimbState>().climb_n() < climbId()) return E_CanBuy::NotEnoughDemand;
    // The limit must be tested first, because without one surplusTimes() is -1 and would fall
    // short of any count.
    if (maxTimes() != 0 && surplusTimes() < static_cast<int>(count)) return E_CanBuy::NotEnoughTimes;
    // The product is taken in 64 bits: 255 goods at 20,000,000 cost 5,100,000,000, which would
    // wrap in 32 bits.
    if (affords(ps_, need_res_type(), uint64_t{count} * need_res_num())) return E_CanBuy::Ok;
    return E_CanBuy::NotEnoughResources;
}

Verdict ClimbShopItem::mayBuy(uint32_t count) const {
    // A purchase of none lacks nothing and is refused before any other check.
    if (count == 0) return Refusal(climbShopWords, std::string("NumError"));
    const E_CanBuy check = canBuyItem(count);
    if (check == E_CanBuy::NotEnoughResources) return Refusal::lacking(need_res_type());
    return Verdict::of(check, E_CanBuy::Ok, climbShopWords);
}

void ClimbShopItem::BuyItem(uint32_t count, Answer answered) const {
    // Capping precedes the cast to 16 bits, so a huge count cannot be cut down to an unrelated
    // small one. A count of 0 stays 0 and is refused by mayBuy.
    count = cappedCount(count);
    requestIf<cs_request_type::climb_shop_buy_item>(mayBuy(count), {id_, static_cast<uint16_t>(count)},
                                                    std::move(answered), climbShopWords);
}

void ClimbShopItem::update(const cs_climb_shop& record) {
    buy_times_ = record.buyTimes;
    timer_ = ServerTimer(record.timer);
    // Raised after both fields are set, so listeners read the new count and timer together.
    eventUpdate.raise(*this);
}

ClimbShopState::ClimbShopState(PlayerState& player, const cs_player_state& snapshot) {
    for (const cs_climb_shop& record : snapshot.climb_shops) {
        shopItems_.insert_or_assign(record.id, std::make_shared<ClimbShopItem>(player, record));
    }
    // Goods that the snapshot left out still appear, each from a record with nothing but its id
    // filled in.
    for (const g_climb_shop& row : g_climb_shop_k) {
        if (!shopItems_.contains(row.id)) {
            shopItems_.emplace(row.id, std::make_shared<ClimbShopItem>(player, cs_climb_shop{.id = row.id}));
        }
    }
    // Grouping waits until the map is complete; both containers then share the same item objects.
    for (const auto& [id, item] : shopItems_) dic_Items_[E_g_climb_shop_type(item->shop().type)].push_back(item);
}

void ClimbShopState::shopItemUpdate(const cs_climb_shop& record) {
    // A push for an unknown id is dropped, since every good of the table already got its item in
    // the constructor.
    const auto found = shopItems_.find(record.id);
    if (found != shopItems_.end()) found->second->update(record);
}

ClimbRecommendEquipState::ClimbRecommendEquipState(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    if (snapshot.climb_recommend_equip.is_valid) {
        climbRecommendEquip_ = std::make_shared<ClimbRecommendEquip>(snapshot.climb_recommend_equip);
    }
}

std::shared_ptr<ClimbRecommendEquip> ClimbRecommendEquipState::running() const {
    return climbRecommendEquip_ && climbRecommendEquip_->isRunning() ? climbRecommendEquip_ : nullptr;
}

void ClimbRecommendEquipState::recommendEquipUpdate(const cs_climb_recommend_equip& record) {
    // The offer is replaced, not changed in place, so a screen that holds the old pointer keeps
    // the old offer and must fetch the new one on the event.
    climbRecommendEquip_ = record.is_valid ? std::make_shared<ClimbRecommendEquip>(record) : nullptr;
    eventRecommendEquipUpdate.raise();
}

Verdict ClimbRecommendEquipState::mayBuyEquip() const {
    if (!climbRecommendEquip_ || !climbRecommendEquip_->isValid())
        return Refusal(serverWords, cs_error::climb_recommend_equip_already_end);
    const ClimbRecommendEquip& offer = *climbRecommendEquip_;
    if (!ps_.isEnoughResource(offer.resType(), offer.discountPrice())) return Refusal::lacking(offer.resType());
    return {};
}

void ClimbRecommendEquipState::requestBuyEquip(VerdictWith<cs_rewards> answered) const {
    const Verdict check = mayBuyEquip();
    // A refusal may mean that there is no offer at all, so its number is read only after the check
    // has passed; 0 merely fills the field otherwise.
    requestIf<cs_request_type::buy_climb_recommend_equip>(
        check, {check.done() ? climbRecommendEquip_->number() : uint8_t{0}}, std::move(answered));
}

}  // namespace legions
