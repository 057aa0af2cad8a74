/*
 * Keeps the player's daily tasks and reward boxes, one state for each task type and each box id.
 * The list is built from the login snapshot and completed from the tables; later pushes rewrite
 * the same state objects in place, so pointers and subscriptions held by windows stay valid.
 * Points are not stored: they are summed from the claimed tasks, and a box asks its list for that
 * sum to know whether it can open. Claiming only sends a request, and a state turns claimed when a
 * record arrives.
 */
#include "tasks/routine/routine_list_state.h"

#include "platform/sdk/for_sdk.h"
#include "player/functions/function_state.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"

namespace legions {
namespace {

using Type = E_g_routine_type;
using Function = E_g_function;

constexpr RefusalWords routineWords{"ui_failTips_routine_"};

const PlayerFeature<RoutineListState> routineListState;
const FeaturePush<cs_s_push_type::routine_update> handle_routine_update(&RoutineListState::routineUpdate);

// A record names either a task or a box. With both keys set, or neither, it matches neither test
// and is dropped by the constructor and by routineUpdate.
bool isTask(const cs_routine& record) {
    return record.routine_type != 0 && record.box_id == 0;
}

bool isBox(const cs_routine& record) {
    return record.routine_type == 0 && record.box_id != 0;
}

}  // namespace

RoutineState::RoutineState(PlayerState& player, RoutineListState& list, const cs_routine& record)
    : ps_(player), mgr_(list) {
    InitInfo(record);
}

// A row without a record starts at count 0 and unclaimed. The row's address is kept, so no lookup
// is needed later.
RoutineState::RoutineState(PlayerState& player, RoutineListState& list, const g_routine& row)
    : ps_(player), mgr_(list), routineType_(static_cast<uint8_t>(row.type)), gRoutine_(&row) {}

RoutineState::RoutineState(PlayerState& player, RoutineListState& list, const g_routine_box& row)
    : ps_(player), mgr_(list), boxId_(row.id), gRoutineBox_(&row) {}

// Replaces the server's values but leaves the cached table rows alone. That holds because
// routineUpdate finds the state by the same key that the record carries.
void RoutineState::InitInfo(const cs_routine& record) {
    routineType_ = record.routine_type;
    boxId_ = record.box_id;
    count_ = record.count;
    isGet_ = record.is_get;
    timer_ = ServerTimer(record.timer);
}

// Looked up on first use and then cached, which is why the pointer is mutable. Call it on tasks
// only, as a box has type 0; gRoutineBox likewise needs a box.
const g_routine& RoutineState::gRoutine() const {
    if (!gRoutine_) gRoutine_ = &g_routine_k.at(type());
    return *gRoutine_;
}

const g_routine_box& RoutineState::gRoutineBox() const {
    if (!gRoutineBox_) gRoutineBox_ = &g_routine_box_k.at(boxId_);
    return *gRoutineBox_;
}

std::optional<E_g_function> RoutineState::GetFunctionType() const {
    switch (type()) {
        case Type::buy_hero_equip_level_time: return Function::hero_equip_intensify;
        case Type::buy_card_set_time: return Function::draw_diamondReal;
        case Type::battle_story_battle_normal: return Function::worldMap;
        case Type::battle_story_battle_elite: return Function::elite_battle;
        case Type::battle_story_battle_any: return Function::worldMap;
        case Type::battle_arena_any: return Function::arena;
        case Type::battle_trial_money: return Function::trial;
        case Type::battle_rob: return Function::rob;
        case Type::hero_equip_inlay: return Function::hero_equip_inlay;
        case Type::hero_equip_cultivate: return Function::hero_equip_cultivate;
        case Type::hero_recruit: return Function::store_recruit;
        case Type::alliance_donate: return Function::alliance;
        case Type::alliance_wishing: return Function::alliance;
        case Type::alliance_battle_copy_win: return Function::alliance_boss;
        case Type::wordBoss_time: return Function::worldBoss;
        case Type::rts_pvp_times: return Function::pvp;
        default: return std::nullopt;
    }
}

// Does not look at the claim, so callers test isGet first. With a needed count of 3, a count of 2
// fails and 3 passes; once the record's period has run out, count() gives 0 and it fails again.
bool RoutineState::canGetRoutineRwd() const {
    const auto gate = GetFunctionType();
    if (gate && !FuncIsOpen(ps_, *gate)) return false;
    return count() >= gRoutine().count;
}

// Claimed tasks worth 20 and 30 make 50 points, which opens a box that needs 50 but not one that
// needs 60.
bool RoutineState::canGetRoutineBoxRwd() const {
    return mgr_.curIntegral() >= gRoutineBox().need_integral;
}

void RoutineState::update(const cs_routine& record) {
    InitInfo(record);
    eventUpdate.raise(*this);
}

Verdict RoutineState::mayClaim() const {
    const auto gate = GetFunctionType();
    if (!FuncIsOpen(ps_, Function::activity_routine) || (gate && !FuncIsOpen(ps_, *gate)))
        return Refusal(routineWords, E_CanClaim::notOpen);
    // Must be tested apart from the progress below, since a claimed task or box can still meet its
    // count or its points.
    if (isGet()) return Refusal(routineWords, E_CanClaim::claimed);
    const bool done = boxId_ != 0 ? canGetRoutineBoxRwd() : canGetRoutineRwd();
    if (!done) return Refusal(routineWords, E_CanClaim::notDone);
    return {};
}

void RoutineState::getRoutineRwd(VerdictWith<cs_routine_reward> answered) const {
    requestIf<cs_request_type::get_routine_rwd>(mayClaim(), {routineType_}, std::move(answered), routineWords);
}

void RoutineState::getRoutineBoxRwd(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::get_routine_box_rwd>(mayClaim(), {boxId_}, std::move(answered), routineWords);
}

RoutineListState::RoutineListState(PlayerState& player, const cs_player_state& snapshot) {
    for (const cs_routine& record : snapshot.routines) {
        // For two records with the same key the first one wins.
        if (isTask(record) && !routines_.contains(record.routine_type)) {
            routines_.emplace(record.routine_type, std::make_shared<RoutineState>(player, *this, record));
        } else if (isBox(record) && !routineBoxes_.contains(record.box_id)) {
            routineBoxes_.emplace(record.box_id, std::make_shared<RoutineState>(player, *this, record));
        }
    }
    // Runs after the snapshot, so a table row fills only a key that the server sent no record for.
    for (const g_routine& row : g_routine_k) {
        const auto type = static_cast<uint8_t>(row.type);
        if (!routines_.contains(type)) routines_.emplace(type, std::make_shared<RoutineState>(player, *this, row));
    }
    for (const g_routine_box& row : g_routine_box_k) {
        if (!routineBoxes_.contains(row.id))
            routineBoxes_.emplace(row.id, std::make_shared<RoutineState>(player, *this, row));
    }
}

uint32_t RoutineListState::curIntegral() const {
    uint32_t points = 0;
    for (const auto& [type, routine] : routines_) {
        // isGet turns false when the record's period ends, so the points fall back without a push.
        if (routine->isGet()) points += routine->gRoutine().reward_integral;
    }
    return points;
}

uint32_t RoutineListState::boxMaxIntegral() const {
    // Stays 0 if the table has no boxes; a caller that divides by it has to guard against that.
    uint32_t most = 0;
    for (const g_routine_box& row : g_routine_box_k) most = std::max(most, row.need_integral);
    return most;
}

uint32_t RoutineListState::totalIntegral() const {
    uint32_t total = 0;
    for (const g_routine& row : g_routine_k) total += row.reward_integral;
    return total;
}

bool RoutineListState::CanGetRwd() const {
    for (const auto& [type, routine] : routines_) {
        if (routine->isGet() || !routine->canGetRoutineRwd()) continue;
        // The page leaves the share task out under the same condition, so the dot is not lit for a
        // task that cannot be seen there.
        if (routine->type() == Type::fenxiang && !ForSDK::CanShare()) continue;
        return true;
    }
    for (const auto& [id, box] : routineBoxes_) {
        if (!box->isGet() && box->canGetRoutineBoxRwd()) return true;
    }
    return false;
}

void RoutineListState::routineUpdate(const cs_routine& record) {
    // A push for a key that the tables do not know has no state to change, and is passed over.
    if (isTask(record)) {
        const auto routine = routines_.find(record.routine_type);
        if (routine == routines_.end()) return;
        routine->second->update(record);
        // The points may have changed, and with them which boxes can open. A box record does not
        // alter the points, so the branch below raises only the box's own event.
        eventIntegralUpdate.raise();
    } else if (isBox(record)) {
        const auto box = routineBoxes_.find(record.box_id);
        if (box != routineBoxes_.end()) box->second->update(record);
    }
}

}  // namespace legions
