#pragma once

#include "heroes/feedback/growth_step.h"

namespace legions {

/// The growth step of a treasure in one slot: the sound of success, the popup of its record from the treasure before
/// and after (`always`, or only when the level rose), and the popup of the mastery it may raise.
template <class Record>
GrowthStep treasureStep(HeroPtr hero, E_g_hero_magic_weapon_slot slot, E_g_hero_mastery_type mastery, bool always,
                        std::function<void(Answer)> request);

}  // namespace legions
