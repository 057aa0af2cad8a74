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

cs_hero_rmb_gift& heroGiftOf(Player& player, uint32_t heroId) {
    auto& gifts = player.state.hero_rmb_gift_list;
    const auto found = std::ranges::find(gifts, heroId, &cs_hero_rmb_gift::hero_id);
    require(found != gifts.end());
    return *found;
}

cs_rewards deliverHeroGift(Player& player, const g_hero_rmb_gift& row) {
    cs_hero_rmb_gift& gift = heroGiftOf(player, row.hero_id);
    ++gift.buy_number;
    player.push<Push::update_hero_rmb_gift>(gift);
    gainVipExp(player, row.vip_exp);
    return grantRewardSet(player, row.rewards_id);
}

/// The hero's gift has been offered, and not sold up to its limit.
bool heroGiftFits(const Player& player, const g_hero_rmb_gift& row) {
    const auto& gifts = player.state.hero_rmb_gift_list;
    const auto found = std::ranges::find(gifts, row.hero_id, &cs_hero_rmb_gift::hero_id);
    return found != gifts.end() && found->buy_number < row.limit_number;
}

cs_ulong buyHeroGift(Player& player, const cs_uint32& giftId) {
    const g_hero_rmb_gift* row = g_hero_rmb_gift_k.find(giftId.value);
    require(row != nullptr);
    const cs_hero_rmb_gift& gift = heroGiftOf(player, row->hero_id);
    require(heroGiftFits(player, *row) && gift.end_timer.ts + gift.end_timer.dur > player.now());
    return {openOrder(player, {.type = cs_pay_type::hero_rmb_gift,
                               .id = static_cast<uint8_t>(row->id),
                               .price = row->currency,
                               .deliver = [row](Player& buyer) { return deliverHeroGift(buyer, *row); },
                               .fits = [row](const Player& buyer) { return heroGiftFits(buyer, *row); }})};
}

const Feature heroGifts("hero gifts", [](Feature& feature) { feature.serve<Request::buy_hero_rmb_gift>(buyHeroGift); });

}  // namespace
}  // namespace legions::localserver
