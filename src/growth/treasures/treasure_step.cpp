/*
 * Builds the `GrowthStep` for raising a treasure. The caller's request goes in unchanged, while
 * `prepare` records the treasure beforehand and returns a second function that compares it with
 * the treasure afterwards and yields the popup's record, or nothing.
 */
#include "growth/treasures/treasure_step.h"

#include "heroes/gear/hero_magic_weapon_state.h"
#include "heroes/model/hero_state.h"
#include "ui/sound/ui_sound_mgr.h"

namespace legions {

template <class Record>
GrowthStep treasureStep(HeroPtr hero, E_g_hero_magic_weapon_slot slot, E_g_hero_mastery_type mastery, bool always,
                        std::function<void(Answer)> request) {
    GrowthStep step{.hero = hero, .request = std::move(request)};
    step.succeeded = [] { UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_Com_PowerUp_3rdclass"); };
    // The hero's copy shares the live treasure, so the treasure as it was is taken now.
    step.prepare = [hero, slot, always] {
        Record record;
        record.hisData = UI_StrongFeedback::Treasure(*hero, slot);
        // The lambda owns its copy of the record and is `mutable` because it writes `curData` into
        // that copy.
        return [record, always, slot](const HeroState& after) mutable -> std::optional<OpenRecord> {
            record.curData = UI_StrongFeedback::Treasure(after, slot);
            // With `always` off, level 4 to 5 yields a record, but 4 to 4 or a missing treasure on
            // either side yields none.
            const bool rose = record.hisData.magicWeapon && record.curData.magicWeapon &&
                              record.curData.magicWeapon->level() > record.hisData.magicWeapon->level();
            if (!always && !rose) return std::nullopt;
            return OpenRecord(record);
        };
    };
    step.mastery = mastery;
    return step;
}

// The template's body is in this source file, so each record type used elsewhere needs an
// instantiation here or linking fails.
template GrowthStep treasureStep<UI_StrongFeedback::TreasureUpgrade>(HeroPtr, E_g_hero_magic_weapon_slot,
                                                                     E_g_hero_mastery_type, bool,
                                                                     std::function<void(Answer)>);
template GrowthStep treasureStep<UI_StrongFeedback::TreasureBreak>(HeroPtr, E_g_hero_magic_weapon_slot,
                                                                   E_g_hero_mastery_type, bool,
                                                                   std::function<void(Answer)>);

}  // namespace legions
