#pragma once

#include "localserver/feature.h"

namespace legions::localserver {

/// Notes that the climb tower's daily rewards were taken now, which rules out their regain the next game day.
void recordClimbTake(Player& player);

/// Drops the regain's records of the days before the last: the regain reads those of today and the day before, and
/// a record of each giveaway, way and trial is made every day.
void forgetOlderDays(Player& player);

}  // namespace legions::localserver
