// The heroes' gifts: a hero first got while playing brings an offer of its own, on sale for a time.
#include <algorithm>

#include "localserver/features/activities/pay_activities.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/progress.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

const g_hero_rmb_gift* heroGiftRowOf(uint32_t heroId) {
    const g_hero_rmb_gift* found = nullptr;
    for (const auto& row : g_hero_rmb_gift_k)
        if (row.hero_id == heroId && row.pay_channel == kStoreChannel) found = &row;
    return found;
}

/// A hero first got while playing brings its gift for the row's time, when it has one.
void offerHeroGift(Player& player, uint16_t heroId) {
    const g_hero_rmb_gift* row = heroGiftRowOf(heroId);
    if (!row || !player.online()) return;
    auto& gifts = player.state.hero_rmb_gift_list;
    if (std::ranges::count(gifts, uint32_t{heroId}, &cs_hero_rmb_gift::hero_id) > 0) return;
    const cs_hero_rmb_gift& gift = gifts.emplace_back(cs_hero_rmb_gift{heroId, 0, player.timer(row->continue_ts)});
    player.push<Push::new_hero_rmb_gift>(gift);
}

const FirstOfItsKind heroGiftOffer(offerHeroGift);

/// The record of the hero's gift among the player's; none until the gift has been offered.
template <class Gifts>
auto* offeredHeroGift(Gifts& gifts, uint32_t heroId) {
    const auto found = std::ranges::find(gifts, heroId, &cs_hero_rmb_gift::hero_id);
    return found == gifts.end() ? nullptr : &*found;
}

/// The hero's gift has been offered, and not sold up to its limit.
bool heroGiftFits(const Player& player, const g_hero_rmb_gift& row) {
    const cs_hero_rmb_gift* gift = offeredHeroGift(player.state.hero_rmb_gift_list, row.hero_id);
    return gift != nullptr && gift->buy_number < row.limit_number;
}

/// Paid for once the payment's check has found the gift offered and not sold up.
cs_rewards deliverHeroGift(Player& player, const g_hero_rmb_gift& row) {
    cs_hero_rmb_gift& gift = *offeredHeroGift(player.state.hero_rmb_gift_list, row.hero_id);
    ++gift.buy_number;
    player.push<Push::update_hero_rmb_gift>(gift);
    gainVipExp(player, row.vip_exp);
    return grantRewardSet(player, row.rewards_id);
}

cs_ulong buyHeroGift(Player& player, const cs_uint32& giftId) {
    const g_hero_rmb_gift* row = g_hero_rmb_gift_k.find(giftId.value);
    require(row != nullptr);
    require(heroGiftFits(player, *row));
    const cs_hero_rmb_gift& gift = *offeredHeroGift(player.state.hero_rmb_gift_list, row->hero_id);
    require(gift.end_timer.ts + gift.end_timer.dur > player.now());
    return {openOrder(player, {.type = cs_pay_type::hero_rmb_gift,
                               .id = static_cast<uint8_t>(row->id),
                               .price = row->currency,
                               .deliver = [row](Player& buyer) { return deliverHeroGift(buyer, *row); },
                               .fits = [row](const Player& buyer) { return heroGiftFits(buyer, *row); },
                               .brings = [row](Player&) { return rewardSet(row->rewards_id); }})};
}

const Feature heroGifts("hero gifts", [](Feature& feature) { feature.serve<Request::buy_hero_rmb_gift>(buyHeroGift); });

}  // namespace
}  // namespace legions::localserver
