#pragma once

#include <span>
#include <vector>

#include "heroes/heroes_fwd.h"
#include "tables/enums.h"
#include "tables/rows_fwd.h"

namespace legions {

class PlayerState;

/// How far a hero has gone along one way of growing, against how far it could go now.
struct StrongProgress {
    uint32_t current = 0;
    uint32_t maximum = 0;

    bool finished() const { return current != 0 && current >= maximum; }
};

/// What the guide to growing stronger measures: the heroes of the attacking line-up and their ways, and which
/// functions and places in the line-up are still to open.
namespace StrongWays {

/// The attacking heroes, strongest first (equal power by template), padded with nulls to nine when there are fewer.
std::vector<HeroPtr> heroes(const PlayerState& player);

/// Every way of growing that the guide measures, in the order of growth.
std::span<const E_g_function> everyWay();

StrongProgress GetValues(const HeroState& hero, E_g_function way);

/// The ways that are open and lead anywhere for this hero: the unfinished ones first, each part in the order of growth.
std::vector<E_g_function> ways(const HeroState& hero);

/// The lowest player level that allows this many heroes in the line-up; 0 for none.
uint8_t needLevel(uint8_t heroCount);

bool GetUnlocked(const g_strong_way& way);

/// Every row of advice, sorted by id, into those already open and those still locked. Rows of other kinds go to
/// neither.
void GetStrongWayStatList(std::vector<const g_strong_way*>& unlocked, std::vector<const g_strong_way*>& locked);

/// The rows that the open page lists: locked ones first, each part by id; rows of a switched-off function are left out.
std::vector<const g_strong_way*> openPageRows();

}  // namespace StrongWays
}  // namespace legions
