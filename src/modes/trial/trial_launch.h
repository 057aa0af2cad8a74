#pragma once

#include <memory>

#include "tables/enums.h"

namespace legions {

class TrialData;

/// The battle type of a trial's type.
E_g_battle_type trialBattleType(E_g_trial_type type);

/// Enters the formation screen of a trial's difficulty with the player's saved line-up.
void launchTrial(std::shared_ptr<TrialData> trial);

}  // namespace legions
