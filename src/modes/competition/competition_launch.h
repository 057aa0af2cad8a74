#pragma once

#include <cstdint>
#include <string>

namespace legions {

class CompetitionMatchResult;

/// What a tournament battle carries to its result screen.
struct CompetitionLaunch {
    /// The player's score before the battle.
    int32_t curScore = 0;
    /// What a win scores.
    uint32_t winScore = 0;
    std::string taskDesc;
};

/// Enters the formation screen against the matched rival, with the player's own line-up.
void launchCompetitionBattle(const CompetitionMatchResult& match, uint32_t ownScore);

}  // namespace legions
