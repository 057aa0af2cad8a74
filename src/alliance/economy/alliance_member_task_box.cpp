#include "alliance/economy/alliance_member_task_box.h"

#include "alliance/economy/alliance_member_data.h"
#include "alliance/economy/alliance_tasks.h"
#include "player/state/operation.h"

namespace legions {

AllianceMemberTaskBox::AllianceMemberTaskBox(PlayerState& player, const cs_alliance_member_task_box& record)
    : ps_(player), id_(record.round), isReward_(record.is_reward), timer_(record.timer) {}

AllianceMemberTaskBox::AllianceMemberTaskBox(PlayerState& player, const g_alliance_task_round& row)
    : ps_(player), id_(row.id) {}

RewardBoxState AllianceMemberTaskBox::boxState() const {
    const std::shared_ptr<AllianceState> alliance = allianceOf(ps_);
    if (!alliance || !alliance->part<AllianceTasks>().canGetTaskRoundReward(id_)) return RewardBoxState::Close;
    return isReward() ? RewardBoxState::AlreadyRwd : RewardBoxState::Open;
}

bool AllianceMemberTaskBox::CanReward() const {
    return boxState() == RewardBoxState::Open && ps_.isEnoughPlayerLevel(AllianceTasks::taskNeedPlayerLevel()) &&
           !allianceInDebt(ps_);
}

void AllianceMemberTaskBox::GetBoxReward(std::function<void(bool, const cs_rewards*)> done) const {
    if (!CanReward()) return done(false, nullptr);
    request<cs_request_type::alliance_task_get_box>(
        {id_}, [done = std::move(done)](cs_error error, const cs_rewards& rewards) {
            done(error == cs_error::ok, error == cs_error::ok ? &rewards : nullptr);
        });
}

void AllianceMemberTaskBox::Update(const cs_alliance_member_task_box& record) {
    isReward_ = record.is_reward;
    timer_ = ServerTimer(record.timer);
    eventUpdate.raise(*this);
}

}  // namespace legions
