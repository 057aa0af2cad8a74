// The pay-back gifts: bought for money, or free after so long online, each gives its goods now and returns more so
// many days later.
#include <algorithm>

#include "localserver/features/activities/pay_activities.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/tier_activities/runs.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using tiers::midnightOf;

/// The return rewards open at 05:00, so many days after the day of the gift.
constexpr uint32_t kReturnHour = 5 * 3600;

uint32_t onlineSeconds(const Player& player) {
    return player.state.total_online_dur + (player.now() - std::min(player.now(), player.state.login_ts));
}

cs_pay_return_money_gift* payBackOf(Player& player, uint8_t id) {
    auto& records = player.state.pay_return_money_gift_records;
    const auto found = std::ranges::find(records, id, &cs_pay_return_money_gift::gift_id);
    return found == records.end() ? nullptr : &*found;
}

const g_pay_return_money_gift& payBackRow(uint8_t id) {
    const g_pay_return_money_gift* row = g_pay_return_money_gift_k.find(id);
    require(row != nullptr && row->pay_channel == kStoreChannel);
    return *row;
}

/// The gift is taken now: its content given, its return counted from today.
cs_rewards takePayBack(Player& player, const g_pay_return_money_gift& row) {
    require(payBackOf(player, row.id) == nullptr);
    const cs_pay_return_money_gift& record =
        player.state.pay_return_money_gift_records.emplace_back(cs_pay_return_money_gift{row.id, player.now(), false});
    player.push<Push::pay_return_money_gift_state>(record);
    gainVipExp(player, row.vip_exp);
    return grantRewardSet(player, row.reward_id);
}

/// A gift is taken once.
bool payBackFits(const Player& player, uint8_t id) {
    return std::ranges::count(player.state.pay_return_money_gift_records, id, &cs_pay_return_money_gift::gift_id) == 0;
}

PaidOrder orderOfPayBack(Player& player, uint8_t id) {
    const g_pay_return_money_gift& row = payBackRow(id);
    require(row.currency > 0 && payBackFits(player, id));
    return {.type = cs_pay_type::pay_return_money,
            .id = id,
            .price = row.currency,
            .deliver = [&row](Player& buyer) { return takePayBack(buyer, row); },
            .fits = [id](const Player& buyer) { return payBackFits(buyer, id); },
            .brings = [&row](Player&) { return rewardSet(row.reward_id); }};
}

cs_ulong buyPayBack(Player& player, const cs_uint8& id) {
    return {openOrder(player, orderOfPayBack(player, id.value))};
}

cs_rewards takeFreePayBack(Player& player, const cs_uint8& id) {
    const g_pay_return_money_gift& row = payBackRow(id.value);
    require(row.currency == 0 && onlineSeconds(player) >= row.need_online_dur);
    return takePayBack(player, row);
}

cs_rewards claimPayBack(Player& player, const cs_uint8& id) {
    const g_pay_return_money_gift& row = payBackRow(id.value);
    cs_pay_return_money_gift* record = payBackOf(player, id.value);
    require(record != nullptr && !record->is_get);
    const uint32_t opens = midnightOf(player.world(), record->buy_ts) + row.days_to_return * 86400 + kReturnHour;
    require(player.now() >= opens);
    record->is_get = true;
    player.push<Push::pay_return_money_gift_state>(*record);
    return grantRewardSet(player, row.return_reward_id);
}

/// The veteran took the dearest gift longer ago than it takes to pay back, and has not claimed what it returns; the
/// others are still his to take.
void seedVeteran(Player& player) {
    const g_pay_return_money_gift* dearest = nullptr;
    for (const g_pay_return_money_gift& row : g_pay_return_money_gift_k) {
        if (row.pay_channel == kStoreChannel && (!dearest || row.currency > dearest->currency)) dearest = &row;
    }
    if (!dearest || dearest->currency == 0) return;
    const uint32_t taken = player.now() - (dearest->days_to_return + 1u) * 86400u;
    player.state.pay_return_money_gift_records.push_back({dearest->id, taken, false});
}

const Payable payBacks(cs_pay_type::pay_return_money, orderOfPayBack);

const Feature payBackGifts("pay backs", [](Feature& feature) {
    feature.serve<Request::buy_pay_return_money_gift>(buyPayBack);
    feature.serve<Request::get_pay_return_money_free_gift>(takeFreePayBack);
    feature.serve<Request::get_pay_return_money_return_reward>(claimPayBack);
    feature.seedVeteran(seedVeteran);
    // The time online, which a free gift waits for.
    feature.beforeLogin([](Player& player) { player.state.login_ts = player.now(); });
    feature.afterLogout([](Player& player) { player.state.total_online_dur = onlineSeconds(player); });
});

}  // namespace
}  // namespace legions::localserver
