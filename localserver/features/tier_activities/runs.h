#pragma once

#include <cstdint>

#include "localserver/world/goods.h"
#include "protocol/messages/activity.h"

// What the tier activities' handlers share of a run and of the server's days.
namespace legions::localserver::tiers {

/// A stamp that the client counts inside the run: strictly after its start.
uint32_t stampIn(const Player& player, const cs_activity& run);
/// Strictly inside the run, as the client counts: its first and last seconds are outside.
bool inRun(const cs_activity& run, uint32_t stamp);
/// Midnight of the day of the stamp, in the server's zone.
uint32_t midnightOf(const World& world, uint32_t stamp);
/// A countdown from the stamp to the next midnight, with which a day's amount or claim lapses.
cs_timer untilMidnight(const Player& player, uint32_t from);
/// The diamonds among the costs, real or not.
uint32_t diamondsIn(const std::vector<Goods>& costs);

}  // namespace legions::localserver::tiers
