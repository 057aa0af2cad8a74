/*
 * Keeps the player's standing in the exchange ranking together with the reward ranges from the
 * table. The standing starts from the login snapshot and is then replaced by pushes, which raise
 * RankUpdateEvent, and by the answers to page requests, which do not. The timers are copies taken
 * from the run at construction and when a new run is announced, whereas IsOpen asks the run itself
 * each time.
 */
#include "activities/events/exchange/activity_exchange.h"

#include <algorithm>

#include "player/rewards/rwd_util.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

const PlayerFeature<ActivityExchange> exchange;

const FeaturePush<cs_s_push_type::exchange_activity_player_update> handle_rank(&ActivityExchange::UpdateRank);

// Null when the player has no such run, so callers test the result.
std::shared_ptr<ActivityState> runState(const PlayerState& player) {
    return player.feature<Activities>().find(E_g_activity_type::exchange);
}

}  // namespace

uint32_t ExchangeActivityReward::Id() const {
    return info_->id;
}

uint16_t ExchangeActivityReward::MinRank() const {
    return info_->min_rank;
}

uint16_t ExchangeActivityReward::MaxRank() const {
    return info_->max_rank;
}

uint32_t ExchangeActivityReward::RewardId() const {
    return info_->reward_id;
}

cs_rewards ExchangeActivityReward::Rewards() const {
    return RwdUtil::RwdId2CSRwds(info_->reward_id);
}

// The largest rank that any range rewards, whatever the order of the rows.
ActivityExchange::ActivityExchange(PlayerState& player, const cs_player_state& snapshot)
    : player_(player), state_(snapshot.activity_exchange) {
    for (const g_exchange_activity_reward& row : g_exchange_activity_reward_k) {
        rewards_.push_back(std::make_shared<ExchangeActivityReward>(row));
        // Ranges ending at 10, 100 and 50 give 100; an empty table leaves 0.
        max_reward_rank = std::max(max_reward_rank, row.max_rank);
    }
    player.feature<Activities>().eventStateActivityNew.subscribe(this, &ActivityExchange::updateDate);
    // The event tells only of runs to come, so the one already held is read by hand. Activities
    // has to be built before this state for that.
    updateDate(E_g_activity_type::exchange);
}

const std::string& ActivityExchange::Desc() const {
    return g_activity_type_k.at(E_g_activity_type::exchange).desc;
}

bool ActivityExchange::IsOpen() const {
    const auto run = runState(player_);
    return run && run->IsStart();
}

void ActivityExchange::updateDate(E_g_activity_type type) {
    if (type != E_g_activity_type::exchange) return;
    const auto run = runState(player_);
    // Without a run both timers are emptied, and IsEnd() then answers false.
    startTimer_ = run ? run->StartTimer() : std::nullopt;
    endTimer_ = run ? run->EndTimer() : std::nullopt;
}

void ActivityExchange::UpdateRank(const cs_activity_exchange_player& record) {
    // Stored before the event is raised, because listeners read the new rank from this object.
    takeOwn(record);
    RankUpdateEvent.raise();
}

// The page travels in 8 bits: pages past the 255th are not asked for. The answer may come after a new login, so it
// goes to the state of the player then logged in.
void ActivityExchange::GetExchangeRanks(VerdictWith<cs_exchange_rank_list> answered, uint32_t page) {
    Verdict check;
    if (!IsOpen()) check = Verdict::of(cs_error::activity_already_end);
    // Tested on the wide number, before the cast: 256 would otherwise turn into page 0 and 257
    // into page 1. When both tests fail, this refusal replaces the one above.
    if (page == 0 || page > 255) check = Verdict::of(cs_error::COMMON_TIPS_invalid_request);
    requestIf<cs_request_type::exchange_activity_rank>(
        check, {static_cast<uint8_t>(page)},
        [answered = std::move(answered)](const Verdict& verdict, const cs_exchange_rank_info& info) {
            // The own standing is taken before the caller is answered, so the callback already
            // reads the new rank.
            if (verdict.done()) PlayerState::current().feature<ActivityExchange>().takeOwn(info.myInfo);
            if (answered) answered(verdict, info.playerL);
        });
}

void ActivityExchange::takeOwn(const cs_activity_exchange_player& record) {
    state_.self_rank = record.rank;
    state_.self_currency = record.exchange_number;
}

}  // namespace legions
