// The explorations in the random taps: a veteran back from one that failed twice, and the queue to remedy.

#include "support/game/ended_exploration.h"
#include "support/game/journey.h"
#include "support/game/random_taps.h"

namespace legions {
namespace {

const randomTaps::LeadsFurther endedExploration("an ended exploration", [](Journey& game, int) {
    if (!game.server.player().state.heros.empty()) endedExploration::withTwoFailures(game.server.player());
});

const randomTaps::Places places = {
    {"the explorations", randomTaps::byItsButton(E_g_function::hangup), {"queue_1/checkButton", "remedyButton"}},
};

}  // namespace
}  // namespace legions
