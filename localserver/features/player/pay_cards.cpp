// The month card and the perpetual card: sold as orders of the kind `card`, and the daily reward of each.
#include "localserver/features/player/payments.h"
#include "localserver/features/player/progress.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;

constexpr uint8_t kPerpetualCard = 2;
constexpr uint32_t kDay = 86400;

uint64_t endOf(const cs_timer& timer) {
    return uint64_t{timer.ts} + timer.dur;
}

bool monthCardRuns(const Player& player) {
    return endOf(player.state.month_timer) > player.now();
}

/// When the month card would run out with one more: its days from now, or from the end of the one that runs.
uint64_t endWithOneMore(const Player& player, const g_pay_card& card) {
    const uint64_t from = monthCardRuns(player) ? endOf(player.state.month_timer) : player.now();
    return from + uint64_t{card.days} * kDay;
}

std::vector<Goods> cardIngots(const g_pay_card& card) {
    return {Goods::resource(E_g_res_type::diamond_real, card.rwd_diamond_real)};
}

/// A month card bought while one runs adds its days to the end.
cs_rewards deliverCard(Player& player, const g_pay_card& card) {
    gainVipExp(player, card.vip_exp);
    if (card.id == kPerpetualCard) {
        player.state.is_buy_perpetual_card = true;
        player.push<Push::perpetual_card_update>({true});
    } else {
        cs_timer& timer = player.state.month_timer;
        if (!monthCardRuns(player)) timer = player.timer(0);
        timer.dur += card.days * kDay;
        player.push<Push::month_card_update>(timer);
    }
    return grant(player, cardIngots(card));
}

/// The perpetual card is bought once, as it never runs out; month cards add up while their end is a time that the
/// timer holds: one past it would wrap the timer round to an end long gone, and the days paid for with it.
bool cardFits(Player& player, const g_pay_card& card) {
    if (card.id == kPerpetualCard) return !player.state.is_buy_perpetual_card;
    return endWithOneMore(player, card) <= kMostHeld;
}

PaidOrder priceOfCard(Player& player, uint8_t id) {
    const g_pay_card* card = g_pay_card_k.find(id);
    require(card != nullptr && cardFits(player, *card));
    return {.type = cs_pay_type::card,
            .id = id,
            .price = card->currency,
            .vouchers = card->use_voucher,
            .deliver = [card](Player& buyer) { return deliverCard(buyer, *card); },
            .fits = [card](Player& buyer) { return cardFits(buyer, *card); },
            .brings = [card](Player&) { return cardIngots(*card); }};
}

const Payable cards(cs_pay_type::card, priceOfCard);

/// The reward comes with the pushes of what it gives; the answer carries nothing.
void claimDailyReward(Player& player, const cs_uint8& id) {
    const g_pay_card* card = g_pay_card_k.find(id.value);
    require(card != nullptr);
    cs_daily_calendar& today = player.state.daily_calendar;
    uint8_t& taken = id.value == kPerpetualCard ? today.perpetual_card_refresh : today.month_card_refresh;
    const bool held = id.value == kPerpetualCard ? player.state.is_buy_perpetual_card : monthCardRuns(player);
    require(held && taken == 0);
    taken = 1;
    player.push<Push::daily_calendar_update>(today);
    grantRewardSet(player, card->daily_reward_id);
}

const Feature payCards("pay cards",
                       [](Feature& feature) { feature.serve<cs_request_type::pay_card_daily_rwd>(claimDailyReward); });

}  // namespace
}  // namespace legions::localserver
