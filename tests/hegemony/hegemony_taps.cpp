// The hegemony war in the random taps: half the veterans have joined Wei, keep a garrison in Xuchang and hold a
// captive while a bot holds one of theirs, the other half choose a side; and a game that begins inside Xuchang, before
// its cells.

#include "hegemony/hegemony_steps.h"
#include "support/game/journey.h"
#include "support/game/random_taps.h"

namespace legions {
namespace {

/// The place of the veteran's garrison, when he has one.
void garrisonInXuchang(Journey& game) {
    joinWei(game.server);
    garrisonTeamOne(game.server, kXuchang);
}

const randomTaps::LeadsFurther aSide("the hegemony war", [](Journey& game, int seed) {
    if (seed % 2 != 0) return;
    garrisonInXuchang(game);
    holdCaptivesBothWays(game.server);
});

const randomTaps::Places places = {
    {"the hegemony war's city", randomTaps::byItsButton(E_g_function::hegemony), {"<text>Xuchang"}, garrisonInXuchang},
};

}  // namespace
}  // namespace legions
