#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "simulation/simulation_fwd.h"

namespace legions {

struct g_battle_score_box;

/// The score boxes of a battle: none for a battle without them, or for one whose boxes have no row, which it logs.
const g_battle_score_box* scoreBoxesOf(std::uint16_t battleId);

/// The health that the defenders, and the legions that a script may send in, begin with.
float defendersFullHealth(const BattleField& field);
/// The share of `fullHealth` that the defenders have lost, from 0 to 1; 0 when there was none to lose.
float damageShare(const BattleField& field, float fullHealth);

/// How far a score has come along a line of reward boxes.
struct ScoreProgress {
    /// The number of boxes reached.
    std::size_t boxes = 0;
    /// The filled share of the line.
    float fill = 0;
};

/// `needs` are the boxes' scores in order. Each box has an equal stretch of the line, save a first one that is free.
ScoreProgress progressOf(float score, std::span<const std::int64_t> needs);
/// Where along the line, from 0 to 1, the stretch of a box ends.
float placeOfBox(std::size_t index, std::span<const std::int64_t> needs);

}  // namespace legions
