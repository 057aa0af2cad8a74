#pragma once

#include <functional>

#include "base/math/random.h"
#include "localserver/world/player.h"

namespace legions::localserver {

/// What the population drew for one bot. The features seed the rest of it from this in their `seedBot` steps.
struct Bot {
    /// Its place in the population: the town's strollers come first.
    int rank = 0;
    /// The bot's own draws, so that what one feature draws does not shift what another does.
    Random random{0};
};

inline constexpr int kPopulationSize = 56;
/// The first bots walk in the home town.
inline constexpr int kStrollers = 4;

/// Makes the bots, the same for one seed: their names, levels and looks, then every `seedBot` step. Their alliances
/// are founded when the server starts (`features/alliance/alliance.h`).
void populate(World& world, uint64_t seed, int count = kPopulationSize);

Bot& botOf(Player& bot);

/// The bot of that place in the population; none when there are fewer.
Player* botByRank(World& world, int rank);

/// Runs `action` for the bot every `seconds` of the world's clock, from a first wait drawn from its seed, so that
/// bots do not all act in the same instant.
void actEvery(Player& bot, double seconds, std::function<void(Player&)> action);

}  // namespace legions::localserver
