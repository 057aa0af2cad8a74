/*
 * Keeps what the player has bought and claimed of the fund and decides what can still be claimed.
 * The constructor copies the player's snapshot, and after that only the server's pushes change the
 * fields, each raising its event after the change so that listeners read the new state. The
 * request methods run the same checks that the windows use, and hand requestIf a refusal when they
 * fail.
 */
#include "activities/fund/fund_state.h"

#include <algorithm>

#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "protocol/messages/values.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

constexpr RefusalWords fundWords{"ui_failTips_fund_"};

const PlayerFeature<FundState> fund;

const FeaturePush<cs_s_push_type::fund_reward_add> handle_fund_reward_add(&FundState::fundIdAdd);
const FeaturePush<cs_s_push_type::fund_welfare_reward_add> handle_fund_welfare_reward_add(&FundState::fundWelfareAdd);
const FeaturePush<cs_s_push_type::fund_update> handle_fund_update(&FundState::FundUpdate);
const FeaturePush<cs_s_push_type::fund_buy_num_update> handle_fund_buy_num_update(&FundState::buyPlayerNumUpdate);

int64_t global(E_g_global_var var) {
    return TableUtil::GetGlobalVarInt(var);
}

bool holds(const std::vector<uint8_t>& ids, uint8_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

FundState::FundState(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player),
      fundIds_(snapshot.funds),
      fundWelfareIds_(snapshot.fund_welfares),
      isBuy_(snapshot.is_buy_fund),
      buyPlayerNum_(snapshot.fund_player_num) {}

bool FundState::hasFundReward(const g_player_level& row) {
    return row.fund_reward_type != 0 && row.fund_reward_id != 0 && row.fund_reward_num != 0;
}

bool FundState::isFundClaimed(uint8_t level) const {
    return holds(fundIds_, level);
}

bool FundState::isWelfareClaimed(uint8_t id) const {
    return holds(fundWelfareIds_, id);
}

// Without the purchase nothing waits, whatever the level. A row counts when it pays, its level is
// reached and it is not in fundIds_: at level 12 with 5 claimed, paying rows for 5, 10 and 15
// leave only 10.
bool FundState::isHaveFundRwd() const {
    if (!isBuy_) return false;
    return std::ranges::any_of(g_player_level_k, [this](const g_player_level& row) {
        return hasFundReward(row) && row.level <= ps_.level() && !isFundClaimed(row.level);
    });
}

// Welfare needs no purchase of one's own: a row for 100 buyers opens at exactly 100.
bool FundState::canGetWelfareRwd(const g_fund_welfare& row) const {
    return row.player_num <= buyPlayerNum_ && !isWelfareClaimed(row.id);
}

bool FundState::isHaveWelfareRwd() const {
    return std::ranges::any_of(g_fund_welfare_k, [this](const g_fund_welfare& row) { return canGetWelfareRwd(row); });
}

uint32_t FundState::canGetDiamondTotal() const {
    uint32_t total = 0;
    for (const g_player_level& row : g_player_level_k) total += row.fund_reward_num;
    return total;
}

// Goes by table rows rather than by fundIds_, so a level pushed twice is subtracted once: rewards
// of 100, 200 and 300 with the first claimed leave 500.
uint32_t FundState::canGetDiamond() const {
    uint32_t claimed = 0;
    for (const g_player_level& row : g_player_level_k) {
        if (isFundClaimed(row.level)) claimed += row.fund_reward_num;
    }
    // The cap keeps the unsigned subtraction from wrapping below zero.
    return canGetDiamondTotal() - std::min(claimed, canGetDiamondTotal());
}

// The VIP level and the diamonds are minimums, the player's level a maximum, and each limit itself
// still passes.
bool FundState::canBuyFund() const {
    return ps_.vip() >= global(E_g_global_var::buy_fund_need_vip_level) &&
           ps_.level() <= global(E_g_global_var::buy_fund_max_player_level) &&
           static_cast<int64_t>(ps_.diamondReal()) >= global(E_g_global_var::buy_fund_need_diamond_real) && !isBuy_;
}

bool FundState::canGetFundRwd(uint8_t level) const {
    return isBuy_ && !isFundClaimed(level) && ps_.isEnoughPlayerLevel(level);
}

void FundState::buyFund(Answer answered) const {
    const Verdict check = canBuyFund() ? Verdict() : Refusal(fundWords, std::string("cannotBuy"));
    requestIf<cs_request_type::buy_fund>(check, {}, std::move(answered), fundWords);
}

void FundState::getFundRwd(Answer answered, uint8_t level) const {
    const g_player_level* row = g_player_level_k.find(level);
    // canGetFundRwd does not look at the table, so a level with no row or no reward is ruled out
    // here.
    const bool claimable = canGetFundRwd(level) && row && hasFundReward(*row);
    const Verdict check = claimable ? Verdict() : Refusal(fundWords, std::string("notClaimable"));
    requestIf<cs_request_type::fund_reward>(check, {level}, std::move(answered), fundWords);
}

void FundState::getFundWelfareRwd(Answer answered, uint8_t id) const {
    const g_fund_welfare* row = g_fund_welfare_k.find(id);
    const Verdict check = row && canGetWelfareRwd(*row) ? Verdict() : Refusal(fundWords, std::string("notClaimable"));
    requestIf<cs_request_type::fund_welfare_reward>(check, {id}, std::move(answered), fundWords);
}

void FundState::buyPlayerNumUpdate(const cs_uint32& count) {
    buyPlayerNum_ = count.value;
    eventFundBuyPlayerUpdate.raise();
}

// The push carries no data; its arrival means the fund is bought, and no push here takes that
// back.
void FundState::FundUpdate(const NoRecord&) {
    isBuy_ = true;
    eventFundUpdate.raise();
}

void FundState::fundIdAdd(const cs_uint8& level) {
    fundIds_.push_back(level.value);
    eventFundIdAdd.raise(level.value);
}

void FundState::fundWelfareAdd(const cs_uint8& id) {
    fundWelfareIds_.push_back(id.value);
    eventFundWelfareIdAdd.raise(id.value);
}

}  // namespace legions
