#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace legions {

class HeroEquipState;
class HeroMagicItemHoleState;
class HeroMagicWeaponState;
class HeroState;
class PlayerState;
class ProfessionState;

using HeroPtr = std::shared_ptr<HeroState>;
using EquipPtr = std::shared_ptr<HeroEquipState>;
using TreasurePtr = std::shared_ptr<HeroMagicWeaponState>;

using Guids = std::vector<uint64_t>;
/// Ids of table rows: of heroes, equipment or treasures.
using TemplateIds = std::vector<uint16_t>;

}  // namespace legions
