/*
 * Tracks how often the alliance has done each kind of task in its round and guards the player's
 * receiving, finishing and giving up of his own task. The counts live in tasks_, filled from the
 * snapshot and then by taskUpdate, while the player's own task is read from his member record
 * through alliance_.mine(). The Can methods test without side effects, and the request methods
 * turn their result into a verdict for requestIf. Task boxes ask canGetTaskRoundReward whether
 * their round is passed.
 */
#include "alliance/economy/alliance_tasks.h"

#include <algorithm>

#include "alliance/economy/alliance_member_data.h"
#include "alliance/economy/economy_words.h"
#include "alliance/state/alliance_member.h"
#include "alliance/state/alliance_push.h"
#include "player/state/operation.h"
#include "tables/table_util.h"

namespace legions {
namespace {

const AlliancePart<AllianceTasks> tasksPart;
const AlliancePush<cs_s_push_type::alliance_task_update> handle_alliance_task_update(&AllianceTasks::taskUpdate);

using TaskType = E_g_alliance_task_type;

// For these two kinds the task's value is an item id, which CanFinishTask relies on.
bool handsInAnItem(uint8_t type) {
    return type == static_cast<uint8_t>(TaskType::item) || type == static_cast<uint8_t>(TaskType::equipment);
}

}  // namespace

void AllianceTask::Update(const cs_alliance_task& record) {
    state_ = record;
    eventUpdate.raise(*this);
}

AllianceTasks::AllianceTasks(AllianceState& alliance, const cs_alliance& snapshot) : alliance_(alliance) {
    for (const cs_alliance_task& record : snapshot.tasks)
        tasks_[record.task_id] = std::make_shared<AllianceTask>(record);
}

uint8_t AllianceTasks::taskNeedPlayerLevel() {
    return static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_task_need_player_level));
}

uint8_t AllianceTasks::dailyTimes() {
    return static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_task_daily_times));
}

client_error AllianceTasks::CanReceiveTask() const {
    PlayerState& player = alliance_.player();
    const auto& mine = alliance_.mine();
    // Type 0 means that no task is held. A missing member record passes this test, whereas
    // CanFinishTask refuses it.
    if (mine && mine->taskType() != 0) return client_error::isHaveTask;
    // With 3 daily times, a count of 2 still allows a task and a count of 3 does not.
    if (player.feature<AllianceMemberData>().daily().task_times() >= dailyTimes()) return client_error::notEnoughTimes;
    if (!player.isEnoughPlayerLevel(taskNeedPlayerLevel())) return client_error::notEnoughPlayerLevel;
    if (alliance_.notEnoughFunds()) return client_error::notEnoughFunds;
    return client_error::none;
}

void AllianceTasks::ReceiveTask(uint8_t type, Answer answered) const {
    const client_error check = CanReceiveTask();
    // A task held, or none left today, is told in the board's own words.
    Verdict verdict = clientVerdict(check);
    if (check == client_error::isHaveTask) verdict = Refusal(allianceTaskWords, std::string("havetask"));
    if (check == client_error::notEnoughTimes) verdict = Refusal(allianceTaskWords, std::string("noTime"));
    requestIf<cs_request_type::alliance_task_receive>(verdict, {type}, std::move(answered));
}

client_error AllianceTasks::CanFinishTask() const {
    PlayerState& player = alliance_.player();
    const auto& mine = alliance_.mine();
    if (!mine || mine->taskType() == 0) return client_error::NotReceiveTask;
    // One piece of the item has to be in hand. Other kinds skip this test, as their value must not
    // be read as an item id.
    if (handsInAnItem(mine->taskType()) && !ItemNeed(player, static_cast<uint16_t>(mine->taskValue()), 1).meet())
        return client_error::notEnoughItems;
    if (!player.isEnoughPlayerLevel(taskNeedPlayerLevel())) return client_error::notEnoughPlayerLevel;
    if (alliance_.notEnoughFunds()) return client_error::notEnoughFunds;
    return client_error::none;
}

void AllianceTasks::FinishTask(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::alliance_task_finish>(clientVerdict(CanFinishTask()), {}, std::move(answered));
}

bool AllianceTasks::CanGiveUpTask() const {
    const auto& mine = alliance_.mine();
    return mine && mine->taskType() != 0 && !alliance_.notEnoughFunds();
}

void AllianceTasks::GiveUpTask(Answer answered) const {
    // CanGiveUpTask() returns only a bool, so the debt is passed beside it to let the refusal tell
    // that case apart.
    requestIf<cs_request_type::alliance_task_giveUp>(economyCheck(CanGiveUpTask(), alliance_.notEnoughFunds()), {},
                                                     std::move(answered));
}

bool AllianceTasks::canGetTaskRoundReward(uint8_t round) const {
    const uint8_t current = task_round();
    const auto count = static_cast<size_t>(std::ranges::distance(g_alliance_task_round_k));
    // Rounds count from 1, so the round equals the number of rows only in the last one. With 5
    // rows and the alliance in round 3, rounds 1 and 2 are passed and round 3 is not.
    if (current != count) return round < current;
    const g_alliance_task_round* row = g_alliance_task_round_k.find(current);
    // No later round exists to show that the last one is passed, so its counts decide: with
    // need_times 10, counts of 10 and 12 pass, while 10 and 9 do not. A missing row leaves only
    // the earlier rounds passed.
    const bool lastPassed = row && std::ranges::all_of(tasks_, [row](const auto& entry) {
                                return entry.second->times() >= row->need_times;
                            });
    return lastPassed || round < current;
}

void AllianceTasks::taskUpdate(const cs_alliance_task& record) {
    if (const auto found = tasks_.find(record.task_id); found != tasks_.end()) {
        // Updated in place so that holders of the pointer and subscribers to the task's event stay
        // attached.
        found->second->Update(record);
    } else {
        tasks_[record.task_id] = std::make_shared<AllianceTask>(record);
    }
    // Raised for a new kind as well as a changed one, after the count is stored, because either
    // can alter what canGetTaskRoundReward returns.
    eventTaskBoxUpdate.raise();
}

}  // namespace legions
