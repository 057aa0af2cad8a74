// The level battle pass: a free reward at each listed level, and a paid one once the pass is bought in money; the
// free reward of the unlocking level opens the growth gift, which is taken once and grows each day of its period.
#include <algorithm>

#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/payments.h"
#include "localserver/features/player/progress.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

constexpr uint32_t kDay = 86400;

cs_level_battle_pass_reward& stepOf(Player& player, uint8_t level) {
    auto& steps = player.state.level_battle_pass_rewards;
    const auto step = std::ranges::find(steps, level, &cs_level_battle_pass_reward::level);
    if (step != steps.end()) return *step;
    return steps.emplace_back(cs_level_battle_pass_reward{.level = level});
}

uint8_t lastDay() {
    uint8_t last = 0;
    for (const g_growth_gift_item& row : g_growth_gift_item_k) last = std::max(last, row.day);
    return last;
}

/// The gift's period runs from now over its days.
void unlockGrowthGift(Player& player) {
    cs_growth_gift_state& gift = player.state.growth_gift_state;
    if (gift.timer.ts != 0) return;
    gift = {.timer = player.timer(lastDay() * kDay), .is_get = false};
    player.push<Push::new_growth_gift>(gift);
}

/// One claim takes what is open of both rewards: the free one, and the paid one once the pass is bought.
cs_rewards claimStep(Player& player, const cs_uint8& level) {
    const g_level_battle_pass_rewards* row = g_level_battle_pass_rewards_k.find(level.value);
    require(row != nullptr && player.state.player_info.level >= level.value);
    const bool bought = player.state.purchase_level_battle_pass;
    cs_level_battle_pass_reward& step = stepOf(player, level.value);
    const bool free = !step.free_reward;
    const bool paid = bought && !step.paid_reward;
    require(free || paid);
    step.free_reward = true;
    step.paid_reward = step.paid_reward || bought;
    std::vector<Goods> goods;
    if (free) goods = rewardSet(row->free_rewards);
    if (paid) std::ranges::copy(rewardSet(row->paid_rewards), std::back_inserter(goods));
    cs_rewards given = grant(player, goods);
    if (level.value == globalCount(E_g_global_var::true_charge_growth_pack_unlock_level)) unlockGrowthGift(player);
    return given;
}

cs_rewards deliverPass(Player& player, const g_level_battle_pass& row) {
    gainVipExp(player, row.vip_exp);
    player.state.purchase_level_battle_pass = true;
    player.push<Push::level_battle_pass_state>();
    return {};
}

/// The pass is bought once.
bool passFits(const Player& player) {
    return !player.state.purchase_level_battle_pass;
}

cs_ulong orderPass(Player& player, const cs_uint8& id) {
    const g_level_battle_pass* row = g_level_battle_pass_k.find(id.value);
    require(row != nullptr && passFits(player));
    return {openOrder(player, {.type = cs_pay_type::level_battle_pass,
                               .id = row->id,
                               .price = row->currency,
                               .deliver = [row](Player& buyer) { return deliverPass(buyer, *row); },
                               .fits = passFits})};
}

/// The reward of the day of the period, once.
cs_rewards claimGrowthGift(Player& player) {
    cs_growth_gift_state& gift = player.state.growth_gift_state;
    require(gift.timer.ts != 0 && !gift.is_get);
    const uint32_t passed = std::min(player.now() - std::min(player.now(), gift.timer.ts), gift.timer.dur);
    const auto day = static_cast<uint8_t>(std::min<uint32_t>(passed / kDay + 1, lastDay()));
    const g_growth_gift_item* row = g_growth_gift_item_k.find(day);
    require(row != nullptr);
    gift.is_get = true;
    player.push<Push::update_growth_gift_state>(gift);
    return grantRewardSet(player, row->rewards_id);
}

const Feature levelBattlePass("level battle pass", [](Feature& feature) {
    feature.serve<Request::get_level_battle_pass_reward>(claimStep);
    feature.serve<Request::buy_level_battle_pass>(orderPass);
    feature.serve<Request::get_growth_gift_reward>(claimGrowthGift);
});

}  // namespace
}  // namespace legions::localserver
