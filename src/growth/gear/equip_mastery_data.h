#pragma once

#include <optional>

#include "heroes/heroes_fwd.h"
#include "tables/enums.h"
#include "ui/windows/open_data.h"

namespace legions {

class HeroState;

/// The open record of "UI_HeroEquipMastery", and the kind it opens on.
namespace UI_HeroEquipMastery {

struct Data : OpenData {
    Data() = default;
    Data(HeroPtr hero, E_g_hero_mastery_type type) : HeroState(std::move(hero)), Type(type) {}

    HeroPtr HeroState;
    E_g_hero_mastery_type Type = E_g_hero_mastery_type::equip_levelup;
};

/// The first kind whose mastery the hero has reached; none when it has none.
std::optional<E_g_hero_mastery_type> AnyoneMasteryActive(const legions::HeroState& hero);
bool CheckMasteryActive(const legions::HeroState& hero, E_g_hero_mastery_type type);

}  // namespace UI_HeroEquipMastery
}  // namespace legions
