/*
 * Keeps which practice-battle rewards are collected and the highest study played. The server's
 * snapshot and its later pushes both go through RewardUpdate, the one place that marks a reward as
 * collected, while the played mark is an integer in the device's preferences.
 */
#include "modes/study/battle_study.h"

#include <algorithm>

#include "engine/services/preferences.h"
#include "player/identity/player_info.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"

namespace legions {
namespace {

const PlayerFeature<BattleStudy> battleStudy;

const FeaturePush<cs_s_push_type::battle_study_reward_update> handle_battle_study_reward_update(
    &BattleStudy::RewardUpdate);

}  // namespace

void BattleStudyReward::RequestGetReward(VerdictWith<cs_rewards> answered) const {
    const Verdict check = isGet_ ? Verdict(Refusal(serverWords, cs_error::battle_study_already_get)) : Verdict();
    requestIf<cs_request_type::battle_study_get_rewards>(check, {index_}, std::move(answered));
}

BattleStudy::BattleStudy(PlayerState& player, const cs_player_state& snapshot) : player_(player) {
    for (const g_battle_study& row : g_battle_study_k) {
        rewardList_.Add(row.id, std::make_shared<BattleStudyReward>(row.id, false));
    }
    // Must follow the loop above: RewardUpdate passes over ids that have no entry yet.
    for (const cs_battle_study_reward& record : snapshot.battle_study_reward_list.list) RewardUpdate(record);
}

void BattleStudy::RewardUpdate(const cs_battle_study_reward& record) {
    if (const auto reward = rewardList_.GetValueOrDefault(record.index)) reward->isGet_ = true;
}

std::string BattleStudy::BattleStudyKey() const {
    return player_.preferenceKey("~BattleStudy");
}

int BattleStudy::BattleStudyValue() const {
    return Preferences::getInt(BattleStudyKey());
}

void BattleStudy::markPlayed(uint16_t studyId) const {
    // One number stands for all studies: after study 5, studies 1 to 4 count as played too, and
    // playing 3 again leaves 5.
    if (BattleStudyValue() < studyId) Preferences::setInt(BattleStudyKey(), studyId);
}

}  // namespace legions
