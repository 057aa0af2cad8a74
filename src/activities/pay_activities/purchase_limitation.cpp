/*
 * Sells the timed gifts of the purchase-limitation activity and keeps how often each was bought.
 * Gifts are made once for all table rows, and the channel, the shown flag and the run's set are
 * applied at each listing, so a change of set needs no rebuild. A purchase is checked here, sent
 * to the server, and, when paid with money, passed on to the platform. Bought counts come from the
 * server's records, not from the purchase answer.
 */
#include "activities/pay_activities/purchase_limitation.h"

#include "activities/pay_activities/pay_activity_words.h"
#include "core/text/string_util.h"
#include "platform/sdk/for_sdk.h"
#include "player/pay/platform_order.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Push = cs_s_push_type;
using State = ActivityPurchaseLimitation;

const PlayerFeature<State> purchaseLimitation;

const FeaturePush<Push::activity_purchase_limitation_update> handle_update(&State::Update);
const FeaturePush<Push::activity_purchase_limitation_reward_update> handle_reward(&State::RewardUpdate);
const FeaturePush<Push::activity_purchase_limitation_buy_finish> handle_finish(&State::BuyFinish);

}  // namespace

ActivityPurchaseLimitationReward::ActivityPurchaseLimitationReward(const g_activity_purchase_limitation& row,
                                                                   const ActivityRun& run)
    : row_(&row), run_(run) {}

uint32_t ActivityPurchaseLimitationReward::GiftId() const {
    return row_->id;
}

cs_rewards ActivityPurchaseLimitationReward::Rewards() const {
    return RwdUtil::RwdId2CSRwds(row_->reward_id);
}

uint8_t ActivityPurchaseLimitationReward::AlreadyBuyNumber() const {
    return run_.isStart() ? buyNumber_ : 0;
}

uint8_t ActivityPurchaseLimitationReward::MaxBuyNumber() const {
    return row_->limit_number;
}

ActivityPurchaseLimitationReward::E_CanBuy ActivityPurchaseLimitationReward::CanBuy() const {
    // The run is checked first because AlreadyBuyNumber gives 0 while it is off: a gift bought 3
    // times of 3 would then pass IsCanBuy as 0 < 3.
    if (!run_.isStart()) return E_CanBuy::ended;
    if (!IsCanBuy()) return E_CanBuy::soldOut;
    if (!ForSDK::canPay()) return E_CanBuy::cannotPay;
    return E_CanBuy::ok;
}

// The platform takes the gift's id in 8 bits.
void ActivityPurchaseLimitationReward::RequestBuy(bool withVouchers, Answer answered) const {
    // A failed check answers at once with its refusal, and no request goes out.
    if (const E_CanBuy check = CanBuy(); check != E_CanBuy::ok)
        return answered(Verdict::of(check, E_CanBuy::ok, payActivityWords));
    // Copied for the callback, which needs the row's texts, currency and ids when the order
    // arrives.
    const g_activity_purchase_limitation row = *row_;
    request<cs_request_type::activity_purchase_limitation_buy>(
        {row.id, withVouchers},
        [row, withVouchers, answered = std::move(answered)](const Verdict& verdict, const cs_pay_result& result) {
            if (verdict.refused()) return answered(verdict);
            if (withVouchers) return RwdUtil::LootRwds(result.reward, true, false);
            // The caller hears first, since handing over raises the waiting screen again after the
            // answer has lowered its own.
            answered(verdict);
            handToThePlatform({result.order_id, cs_pay_type::purchase_limitation_activity, row.currency,
                               static_cast<uint8_t>(row.id), row.item_id, StringUtil::ToLocal(row.name),
                               StringUtil::ToLocal(row.desc)});
        });
}

void ActivityPurchaseLimitationReward::Update(const cs_activity_purchase_limitation_reward& record) {
    // The server sends the total, so it replaces the count and is not added to it. It is stored
    // before the event, whose listeners then read the new number.
    buyNumber_ = record.buy_number;
    RewardUpdateEvent.raise(record.gift_id);
}

State::ActivityPurchaseLimitation(PlayerState& player, const cs_player_state& snapshot)
    : run_(player, E_g_activity_type::purchase_limitation), createTs_(snapshot.purchase_limitation.create_ts) {
    for (const g_activity_purchase_limitation& row : g_activity_purchase_limitation_k)
        rewardList_.emplace(row.id, std::make_shared<ActivityPurchaseLimitationReward>(row, run_));
    // Matched against all gifts, listed or not; ids without a row are skipped.
    for (const auto& record : snapshot.purchase_limitation_rewards)
        if (const auto gift = rewardList_.find(record.gift_id); gift != rewardList_.end()) gift->second->Update(record);
}

State::Rewards State::RewardList_() const {
    Rewards listed;
    // The result is a new map sharing the same gift objects, so an update made through it reaches
    // the gifts kept here.
    for (const auto& [id, gift] : rewardList_) {
        const auto& row = gift->Row();
        if (row.pay_channel == ForSDK::PayChannel && row.is_show == 1 && row.set_id == run_.setId())
            listed.emplace(id, gift);
    }
    return listed;
}

void State::RewardUpdate(const cs_activity_purchase_limitation_reward& record) {
    const Rewards listed = RewardList_();
    if (const auto gift = listed.find(record.gift_id); gift != listed.end()) gift->second->Update(record);
}

void State::BuyFinish(const cs_rewards& rewards) {
    // Passes the goods on and leaves the counts alone; those change in RewardUpdate.
    PurchaseLimitationBuyFinishEvent.raise(rewards);
}

}  // namespace legions
