// The alliance in the random taps: the veteran presides over one of twenty bots, with requests waiting.

#include "localserver/features/alliance/alliance.h"
#include "support/game/journey.h"
#include "support/game/random_taps.h"

namespace legions {
namespace {

const randomTaps::LeadsFurther presides("the alliance", [](Journey& game, int) {
    localserver::presideOverAlliance(game.server.player());
});

}  // namespace
}  // namespace legions
