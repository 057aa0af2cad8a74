#pragma once

#include <memory>

namespace legions {

class ActivityBattleIndex;

/// Enters the formation for that battle of the run's set.
void launchMonsterChallenge(const std::shared_ptr<ActivityBattleIndex>& battle);

}  // namespace legions
