/*
 * Joins each reward row of the table with the player's claim record from the login snapshot,
 * giving one cell a step; the cells read the purchase flag from the state that owns them. A claim
 * starts at a cell, and its successful answer comes back through the current player's state to
 * mark that step. Buying only obtains an order and hands it to the platform: the flag turns true
 * later, when the server's push arrives.
 */
#include "activities/battle_pass/level_battle_pass_state.h"

#include <algorithm>

#include "core/text/string_util.h"
#include "platform/sdk/for_sdk.h"
#include "player/pay/pay_records.h"
#include "player/pay/platform_order.h"
#include "player/pay/price_text.h"
#include "player/rewards/rwd_util.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using CanGet = LevelBattlePassStateCell::canGetrwds;

const PlayerFeature<LevelBattlePassState> pass;

const FeaturePush<cs_s_push_type::level_battle_pass_state> handle_level_battle_pass_state(
    &LevelBattlePassState::UpdateState);

}  // namespace

LevelBattlePassStateCell::LevelBattlePassStateCell(LevelBattlePassState& state, const g_level_battle_pass_rewards& row,
                                                   cs_level_battle_pass_reward record)
    : state_(state), row_(&row), record_(record) {}

uint8_t LevelBattlePassStateCell::id() const {
    return row_->id;
}

bool LevelBattlePassStateCell::TrueChargeGrowthPackUnlock() const {
    return id() == LevelBattlePassState::TrueChargeGrowthPackUnlockLevel();
}

// A step's id doubles as the player level it needs. Once the pass is bought, a step stays
// claimable until both rewards are taken, so one with free taken and paid not goes from
// continue_get to ok at the purchase.
LevelBattlePassStateCell::canGetrwds LevelBattlePassStateCell::CanClaim() const {
    if (!state_.owner().isEnoughPlayerLevel(id())) return CanGet::notEnoughlevel;
    if (state_.IsPurchased()) return record_.free_reward && record_.paid_reward ? CanGet::alreadyget : CanGet::ok;
    return record_.free_reward ? CanGet::continue_get : CanGet::ok;
}

// Without the pass the paid flag stays as it was, which leaves the paid reward to be claimed after
// a purchase.
void LevelBattlePassStateCell::claimed() {
    if (state_.IsPurchased()) record_.paid_reward = true;
    record_.free_reward = true;
}

void LevelBattlePassStateCell::GetReward(VerdictWith<cs_rewards> answered) {
    // The answer may come after the window has closed: it finds the step again through the player.
    request<cs_request_type::get_level_battle_pass_reward>(
        {id()},
        [step = id(), answered = std::move(answered)](const Verdict& verdict, const cs_rewards& rewards) {
            if (verdict.done()) {
                if (const auto player = GameMgr::findPlayerState())
                    player->feature<LevelBattlePassState>().claimed(step);
            }
            // Called after the step is marked, so the caller already sees its new state.
            if (answered) answered(verdict, rewards);
        },
        commonWords);
}

LevelBattlePassState::LevelBattlePassState(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), isPurchased_(snapshot.purchase_level_battle_pass) {
    const auto& records = snapshot.level_battle_pass_rewards;
    cs_rewards paid;
    for (const g_level_battle_pass_rewards& row : g_level_battle_pass_rewards_k) {
        const auto found = std::ranges::find(records, row.id, &cs_level_battle_pass_reward::level);
        const cs_level_battle_pass_reward record =
            found == records.end() ? cs_level_battle_pass_reward{.level = row.id} : *found;
        // The cell keeps a reference to this state, which must therefore stay in place while any
        // cell is in use.
        rewardCells_[row.id] = std::make_shared<LevelBattlePassStateCell>(*this, row, record);
        paid = RwdUtil::Combine(paid, RwdUtil::RwdId2CSRwds(row.paid_rewards));
    }
    // The sum over all steps, whether or not they have been claimed.
    paidRwds_ = RwdUtil::ToListingRwd(paid, true, true);
}

const g_level_battle_pass* LevelBattlePassState::GData() {
    return g_level_battle_pass_k.findIf(
        [](const g_level_battle_pass& row) { return row.pay_channel == ForSDK::PayChannel; });
}

// Empty when no row matches the platform's pay channel.
std::string LevelBattlePassState::buttontext() {
    const g_level_battle_pass* row = GData();
    return row ? priceText(row->currency_symbol, row->currency) : std::string();
}

uint8_t LevelBattlePassState::TrueChargeGrowthPackUnlockLevel() {
    return static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::true_charge_growth_pack_unlock_level));
}

// Unlocked by taking the free reward of the step at the configured level; if the table has no such
// step, it stays locked.
bool LevelBattlePassState::TrueChargeGrowthPackUnlock() const {
    const auto cell = rewardCells_.find(TrueChargeGrowthPackUnlockLevel());
    return cell != rewardCells_.end() && cell->second->csData().free_reward;
}

void LevelBattlePassState::Buy(VerdictWith<cs_ulong> answered) {
    const g_level_battle_pass* found = GData();
    if (!found) {
        // Nothing is sent here: the caller gets the refusal at once, before Buy returns.
        if (answered) answered(Verdict::of(cs_error::COMMON_TIPS_invalid_request, commonWords), cs_ulong{});
        return;
    }
    const g_level_battle_pass row = *found;
    request<cs_request_type::buy_level_battle_pass>(
        {row.id},
        [row, answered = std::move(answered)](const Verdict& verdict, const cs_ulong& order) {
            // The caller hears the verdict first, refused or not; a refused order never reaches
            // the platform.
            if (answered) answered(verdict, order);
            if (verdict.refused()) return;
            handToThePlatform({order.ul, cs_pay_type::level_battle_pass, row.currency, row.id, row.item_id,
                               StringUtil::ToLocal(row.name), StringUtil::ToLocal(row.desc)});
        },
        commonWords);
}

void LevelBattlePassState::claimed(uint8_t step) {
    const auto cell = rewardCells_.find(step);
    if (cell == rewardCells_.end()) return;
    cell->second->claimed();
    // Raised after the record is marked, so a listener that asks TrueChargeGrowthPackUnlock gets
    // true.
    if (cell->second->TrueChargeGrowthPackUnlock()) trueChargeGrowthPackUnlockEvent.raise();
}

// The push carries no data: its arrival alone means that the pass is bought.
void LevelBattlePassState::UpdateState(const NoRecord&) {
    isPurchased_ = true;
    refreshEvent.raise();
}

}  // namespace legions
