#pragma once

#include "base/text/enum_names.h"
#include "heroes/heroes_fwd.h"
#include "player/state/outcome.h"
#include "protocol/messages/hero.h"
#include "tables/rows_fwd.h"

namespace legions {

/// The words of the sky eye's refusals.
inline constexpr RefusalWords skyEyeWords{"ui_skyeye_failtips_"};

/// A hero's way to the fourth slot of each page: four trials and an item, or a rarer item alone.
class SkyEyeTask {
public:
    LEGIONS_MEMBER_ENUM(can_sky_eye, int, NotFunction, DontMeetTask, NotHaveItem, AlreadyUnlock, ok);
    LEGIONS_MEMBER_ENUM(can_force_sky_eye, int, NotFunction, NotHaveItem, AlreadyUnlock, noOpen, ok);

    /// It is a part of the hero.
    explicit SkyEyeTask(const HeroState& hero) : hero_(hero) {}

    const cs_sky_eye_task_data& taskData() const { return taskData_; }
    void update(const cs_sky_eye_task_data& record) { taskData_ = record; }
    bool IsUnlock() const { return taskData_.is_unlock == 1; }

    const g_hero_rarity& RarityData() const;
    uint16_t MaxRtsPvpTask() const;
    uint16_t MaxExploreTask() const;
    uint8_t MaxLevelTask() const;
    uint8_t MaxStageTask() const;
    uint16_t CurrentRtsPvpValue() const { return taskData_.rtsPvp_value; }
    uint16_t CurrentExploreValue() const { return taskData_.explore_value; }
    uint8_t CurrentLevelValue() const;
    uint8_t CurrentStageValue() const;

    can_sky_eye can_open() const;
    can_force_sky_eye can_force_open() const;

    /// The eye counts as open from the answer on.
    void request_ope_eye(Answer answered);
    void request_force_open_eye(Answer answered);

    /// Set by the window that opened the eye, for the one that plays the effect.
    bool OpenEyeSuccess = false;

private:
    bool isAvailable() const;
    Answer unlocking(Answer answered);

    const HeroState& hero_;
    cs_sky_eye_task_data taskData_;
};

}  // namespace legions
