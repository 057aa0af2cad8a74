#pragma once

#include "localserver/feature.h"

namespace legions::localserver {

/// Notes that the climb tower's daily rewards were taken now, which rules out their regain the next game day.
void recordClimbTake(Player& player);

}  // namespace legions::localserver
