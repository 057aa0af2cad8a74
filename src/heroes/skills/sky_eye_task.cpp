/*
 * Decides whether a hero's sky eye may be opened and sends the request, either after four tasks
 * with an item or by force with an item alone. Targets and costs come from the row of the hero's
 * rarity; two progress values come from the server's record, while level and stage are read from
 * the hero. Both requests run their check first and share unlocking, which records the success.
 */
#include "heroes/skills/sky_eye_task.h"

#include "heroes/model/growth_rules.h"
#include "heroes/model/hero_state.h"
#include "player/functions/function_state.h"
#include "player/items/items.h"
#include "player/state/operation.h"

namespace legions {

const g_hero_rarity& SkyEyeTask::RarityData() const {
    return hero_.rarityStat();
}

uint16_t SkyEyeTask::MaxRtsPvpTask() const {
    return RarityData().rts_pvp_eye_task_value;
}

uint16_t SkyEyeTask::MaxExploreTask() const {
    return RarityData().explore_eye_task_value;
}

uint8_t SkyEyeTask::MaxLevelTask() const {
    return static_cast<uint8_t>(RarityData().hero_level_eye_task_value);
}

uint8_t SkyEyeTask::MaxStageTask() const {
    return static_cast<uint8_t>(RarityData().hero_stage_eye_task_value);
}

uint8_t SkyEyeTask::CurrentLevelValue() const {
    return hero_.level();
}

uint8_t SkyEyeTask::CurrentStageValue() const {
    return hero_.stage();
}

bool SkyEyeTask::isAvailable() const {
    return FuncIsOpen(hero_.owner(), E_g_function::hero_sky_eye) &&
           hero_.stage() >= globalCount(E_g_global_var::hero_skill_passively_unlock_4_need_hero_stage);
}

SkyEyeTask::can_sky_eye SkyEyeTask::can_open() const {
    using enum can_sky_eye;
    if (!isAvailable()) return NotFunction;
    if (IsUnlock()) return AlreadyUnlock;
    // Reaching a target exactly is enough, but one miss refuses: with a level target of 50, level
    // 49 fails and 50 passes.
    if (CurrentRtsPvpValue() < MaxRtsPvpTask() || CurrentLevelValue() < MaxLevelTask() ||
        CurrentExploreValue() < MaxExploreTask() || CurrentStageValue() < MaxStageTask())
        return DontMeetTask;
    const g_hero_rarity& row = RarityData();
    return isEnoughItem(hero_.owner(), row.sky_eye_open_need_item_id, row.sky_eye_open_need_item_value) ? ok
                                                                                                        : NotHaveItem;
}

SkyEyeTask::can_force_sky_eye SkyEyeTask::can_force_open() const {
    using enum can_force_sky_eye;
    // A global value of 0 shuts the forced way for every hero, ahead of any other refusal.
    if (globalCount(E_g_global_var::force_sky_eye_is_open) == 0) return noOpen;
    if (!isAvailable()) return NotFunction;
    if (IsUnlock()) return AlreadyUnlock;
    const g_hero_rarity& row = RarityData();
    return isEnoughItem(hero_.owner(), row.force_open_eye_need_item, row.force_open_eye_need_item_sum) ? ok
                                                                                                       : NotHaveItem;
}

Answer SkyEyeTask::unlocking(Answer answered) {
    // This pointer shares ownership of the hero but points at the task, which is a part of it. The
    // hero thus stays alive until the answer arrives.
    return [self = std::shared_ptr<SkyEyeTask>(hero_.held(), this),
            answered = std::move(answered)](const Verdict& verdict) {
        // Set before the caller's answer runs, so that IsUnlock() is already true there. A refused
        // request leaves the record as it was.
        if (verdict.done()) self->taskData_.is_unlock = 1;
        if (answered) answered(verdict);
    };
}

void SkyEyeTask::request_ope_eye(Answer answered) {
    requestIf<cs_request_type::request_hero_open_eye>(Verdict::of(can_open(), can_sky_eye::ok, skyEyeWords),
                                                      {hero_.hero_guid()}, unlocking(std::move(answered)), skyEyeWords);
}

void SkyEyeTask::request_force_open_eye(Answer answered) {
    requestIf<cs_request_type::request_force_hero_open_eye>(
        Verdict::of(can_force_open(), can_force_sky_eye::ok, skyEyeWords), {hero_.hero_guid()},
        unlocking(std::move(answered)), skyEyeWords);
}

}  // namespace legions
