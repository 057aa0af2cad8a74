#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tables/rows_fwd.h"

namespace legions {

/// The kind of feature that launches a stage battle.
enum class BattleType { Guide, Biography, Trial, PvP, PvPDefensive, PVPArena, WorldBoss, Climb, Story, alliance_task };

/// The enemy of a stage battle, as the formation screen shows it before the server's record exists.
class BattleData {
public:
    /// By place in the formation; null where nobody stands.
    using Formation = std::array<const g_battle_legions*, 15>;

    explicit BattleData(std::uint16_t battleId, BattleType type = BattleType::Guide)
        : battleId_(battleId), type_(type) {}

    BattleType type() const { return type_; }
    /// Throws for an id that has no row.
    const g_battle& battleInfo() const;
    /// Every row of the enemy's army, script legions included.
    std::vector<const g_battle_legions*> battleLegionsInfoL() const;
    /// Of two rows for one place, the first.
    Formation npcLegions() const;

private:
    std::uint16_t battleId_;
    BattleType type_;
};

}  // namespace legions
