// The season pass in the random taps: its advance is bought, and its box is offered.

#include "support/game/journey.h"
#include "support/game/random_taps.h"

namespace legions {
namespace {

const randomTaps::LeadsFurther advanceBought("the season pass's advance", [](Journey& game, int) {
    cs_player_state& state = game.server.player().state;
    state.amass.info.bought_advance = true;
    state.amass.info.bought_advance_box = false;
});

}  // namespace
}  // namespace legions
