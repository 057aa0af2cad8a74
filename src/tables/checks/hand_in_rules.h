#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace legions {

/// A row of `g_alliance_task_hero` whose item is no piece that a gear task's hand-in can trace.
struct HandInProblem {
    std::size_t row;
    std::string words;
};

/// The rows that tell what a gear task asks for and where its hand-in leads.
struct GearHandInRows {
    const std::vector<nlohmann::ordered_json>& handIns;  // g_alliance_task_hero
    const std::vector<nlohmann::ordered_json>& items;
    const std::vector<nlohmann::ordered_json>& traces;
    const std::vector<nlohmann::ordered_json>& treasurePieces;  // g_hero_magic_weapon_piece
    const std::vector<nlohmann::ordered_json>& treasures;
};

/// A gear task asks for a hero's, gear's or a treasure's pieces: the hand-in shows where each is found, and for any
/// other item it would show a count that nothing tells how to raise. Its way to the sources names no piece, and lists
/// the rows of `g_trace` of the piece's kind that name none either: one of them leads to a window that shows the
/// piece to a player who has none, or the task could be taken and never done. An item that is no row is the column's
/// own rule to tell.
std::vector<HandInProblem> problemsOfGearHandIns(const GearHandInRows& rows);

}  // namespace legions
