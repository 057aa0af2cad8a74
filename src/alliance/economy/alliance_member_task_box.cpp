/*
 * Derives the state of one round's reward box and requests its reward. The round's progress comes
 * from AllianceTasks, while the taken flag and its timer come from the player's own record, so
 * boxState joins the two and CanReward adds the level and debt tests.
 */
#include "alliance/economy/alliance_member_task_box.h"

#include "alliance/economy/alliance_member_data.h"
#include "alliance/economy/alliance_tasks.h"
#include "alliance/economy/economy_words.h"
#include "player/state/operation.h"

namespace legions {

AllianceMemberTaskBox::AllianceMemberTaskBox(PlayerState& player, const cs_alliance_member_task_box& record)
    : ps_(player), id_(record.round), isReward_(record.is_reward), timer_(record.timer) {}

AllianceMemberTaskBox::AllianceMemberTaskBox(PlayerState& player, const g_alliance_task_round& row)
    : ps_(player), id_(row.id) {}

RewardBoxState AllianceMemberTaskBox::boxState() const {
    const std::shared_ptr<AllianceState> alliance = allianceOf(ps_);
    // Tested before the flag: without an alliance, or before the round is passed, the box is Close
    // even if isReward() holds.
    if (!alliance || !alliance->part<AllianceTasks>().canGetTaskRoundReward(id_)) return RewardBoxState::Close;
    return isReward() ? RewardBoxState::AlreadyRwd : RewardBoxState::Open;
}

bool AllianceMemberTaskBox::CanReward() const {
    return boxState() == RewardBoxState::Open && ps_.isEnoughPlayerLevel(AllianceTasks::taskNeedPlayerLevel()) &&
           !allianceInDebt(ps_);
}

void AllianceMemberTaskBox::GetBoxReward(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::alliance_task_get_box>(economyCheck(CanReward(), allianceInDebt(ps_)), {id_},
                                                      std::move(answered));
}

// Flag and timer change together before the event, since isReward() reads both: a set flag counts
// only until the timer times out.
void AllianceMemberTaskBox::Update(const cs_alliance_member_task_box& record) {
    isReward_ = record.is_reward;
    timer_ = ServerTimer(record.timer);
    eventUpdate.raise(*this);
}

}  // namespace legions
