/*
 * Keeps the pay-back gifts of this channel, from buying or taking one to claiming its return
 * reward. The state makes a gift for each table row of the channel, then lays the server's records
 * over them, first from the snapshot and later from pushes. A gift with no record counts as not
 * taken. Gifts read the clock and the online time through their reference to the state, so
 * countdowns are worked out at each call and must not outlive it.
 */
#include "activities/pay_activities/pay_return_money.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/text/string_util.h"
#include "platform/sdk/for_sdk.h"
#include "player/pay/platform_order.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

using State = PayReturnMoneyState;
using Gift = PayReturnMoneyGift;

constexpr int64_t kDay = 86400;
/// The return rewards open at 05:00.
constexpr int64_t kReturnHour = 5 * 3600;

const PlayerFeature<State> payReturnMoney;

const FeaturePush<cs_s_push_type::pay_return_money_gift_state> handle_state(&State::UpdateState);

}  // namespace

Gift::PayReturnMoneyGift(const g_pay_return_money_gift& row, const PayReturnMoneyState& state)
    : row_(&row), state_(state) {}

uint8_t Gift::Id() const {
    return row_->id;
}

bool Gift::IsFreeGift() const {
    return row_->currency == 0;
}

uint32_t Gift::GetGiftClaimCountdown() const {
    // Compared before subtracting, as the values are unsigned: with 1800 needed, 1500 online
    // leaves 300, and 2000 online gives 0.
    const uint32_t online = state_.onlineSeconds();
    return online < row_->need_online_dur ? row_->need_online_dur - online : 0;
}

uint32_t Gift::GetReturnRewardClaimCountdown() const {
    if (!record_) return static_cast<uint32_t>(row_->days_to_return * kDay);
    // Days count from the midnight of the purchase, not its hour: bought at 10:00 with 2 days to
    // return, it opens 2 * 86400 + 18000 = 190800 seconds after that midnight, so 154800 remain at
    // the purchase.
    const int64_t opens = int64_t{state_.midnightOf(record_->buy_ts)} + row_->days_to_return * kDay + kReturnHour;
    return static_cast<uint32_t>(std::max<int64_t>(0, opens - state_.now()));
}

bool Gift::isClaimable() const {
    // A free gift not yet taken waits on online time; every other case falls to the return reward,
    // which is false for a paid gift not bought.
    if (IsFreeGift() && !IsBuy()) return IsGetFreeGift();
    return isCanGetReturnRwds();
}

std::string Gift::GetOnLineTimer() const {
    const uint32_t seconds = row_->need_online_dur;
    const uint32_t hours = seconds / 3600, minutes = seconds % 3600 / 60, rest = seconds % 60;
    if (hours >= 1) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
    if (minutes >= 1) return fmt::format("{:02}:{:02}", minutes, rest);
    return fmt::format("00:{:02}", rest);
}

void Gift::Buy(Answer answered) const {
    // The row is copied into the callback, so the answer does not depend on this gift still being
    // there.
    const g_pay_return_money_gift row = *row_;
    request<cs_request_type::buy_pay_return_money_gift>(
        {row.id},
        [row, answered = std::move(answered)](const Verdict& verdict, const cs_ulong& order) {
            answered(verdict);
            if (verdict.refused()) return;
            handToThePlatform({order.ul, cs_pay_type::pay_return_money, row.currency, row.id, row.item_id,
                               StringUtil::ToLocal(row.name), StringUtil::ToLocal(row.desc)});
        },
        commonWords);
}

void Gift::GetFreeGift(VerdictWith<cs_rewards> answered) const {
    request<cs_request_type::get_pay_return_money_free_gift>({Id()}, std::move(answered), commonWords);
}

void Gift::GetReturnReward(VerdictWith<cs_rewards> answered) {
    request<cs_request_type::get_pay_return_money_return_reward>(
        {Id()},
        [gift = weak_from_this(), answered = std::move(answered)](const Verdict& verdict, const cs_rewards& rewards) {
            // The gift may be gone when the answer comes; the caller is answered all the same, and
            // only the local mark is skipped.
            const auto claimed = gift.lock();
            if (verdict.done() && claimed && claimed->record_) claimed->record_->is_get = true;
            answered(verdict, rewards);
        },
        commonWords);
}

void Gift::InitState(const cs_pay_return_money_gift& record) {
    record_ = record;
}

State::PayReturnMoneyState(PlayerState& player, const cs_player_state& snapshot)
    : player_(player), totalOnlineDur_(snapshot.total_online_dur), loginTs_(snapshot.login_ts) {
    for (const g_pay_return_money_gift& row : g_pay_return_money_gift_k)
        if (row.pay_channel == ForSDK::PayChannel) gifts_[row.id] = std::make_shared<Gift>(row, *this);
    // Records of gifts that this channel does not have are passed over.
    for (const cs_pay_return_money_gift& record : snapshot.pay_return_money_gift_records)
        if (const auto gift = gifts_.find(record.gift_id); gift != gifts_.end()) gift->second->InitState(record);
}

bool State::isAllGet() const {
    return std::ranges::any_of(gifts_, [](const auto& entry) { return !entry.second->IsGet(); });
}

bool State::anyClaimable() const {
    return std::ranges::any_of(gifts_, [](const auto& entry) { return entry.second->isClaimable(); });
}

uint32_t State::onlineSeconds() const {
    // A clock at or behind the login stamp adds nothing; the unsigned difference would otherwise
    // wrap to a huge time.
    const uint32_t now = player_.curServerTS();
    return totalOnlineDur_ + (now > loginTs_ ? now - loginTs_ : 0);
}

void State::UpdateState(const cs_pay_return_money_gift& record) {
    if (const auto gift = gifts_.find(record.gift_id); gift != gifts_.end()) gift->second->InitState(record);
    EventUpdate.raise();
}

}  // namespace legions
