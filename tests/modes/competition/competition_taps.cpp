// The tournaments' places in the random taps: a tournament of the player's own under way, filled by the bots, from
// which the taps go to its reports or fight its match.

#include "protocol/messages/snapshot.h"
#include "support/game/competition_steps.h"
#include "support/game/random_taps.h"
#include "tables/rows.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

/// Made in the hall and filled by the bots until it has started.
void enterATournamentUnderWay(Journey& game) {
    competitionSteps::enterTheTournaments(game);
    competitionSteps::createTheFirst(game);
    uint32_t longest = 0;
    for (const g_competition& row : g_competition_k) longest = std::max(longest, row.register_dur);
    game.server.world().advance(longest + 1);
    game.settle();
}

void holdTheEnergyOfAMatch(Journey& game) {
    game.server.player().state.competition_energy = {.audit_ts = 0, .audit_val = 5, .max_val = 5};
}

const randomTaps::Places places = {
    // The rank rewards on the way, which a game of taps in the hub's many buttons may well miss.
    {"a tournament under way, its reports",
     enterATournamentUnderWay,
     {"<text>Rank rewards", forceGuide::getName_Window_CloseBtn(), "<text>Reports"},
     holdTheEnergyOfAMatch},
    {"a tournament under way, its match",
     enterATournamentUnderWay,
     {"<text>Fight", "<battle>", "<wait>BattleStopping_Competition"},
     holdTheEnergyOfAMatch},
};

}  // namespace
}  // namespace legions
