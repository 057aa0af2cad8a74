// The tower in the random taps: its offer runs and a stranger waits on its floor.

#include "support/game/journey.h"
#include "support/game/random_taps.h"
#include "tables/rows.h"

namespace legions {
namespace {

// A global whose constructor takes the name and the step. The step writes straight into the
// server's player, so the offer and the stranger exist there without a floor being lost or won.
// The timer of 3600 keeps the offer running meanwhile.
const randomTaps::LeadsFurther offerAndStranger("the tower's offer and stranger", [](Journey& game, int) {
    localserver::Player& self = game.server.player();
    self.state.climb_recommend_equip = {.id = 1,
                                        .reward = {.resources = {{.type = idOf(E_g_res_type::money), .value = 5000}}},
                                        .price = 500,
                                        .discount_price = 400,
                                        .res_type = idOf(E_g_res_type::diamond),
                                        .is_valid = true,
                                        .number = 1,
                                        .timer = self.timer(3600)};
    // An empty table has no first row to take an event from.
    if (!g_climb_event_k.empty())
        self.state.climb_events = {{.guid = self.newGuid(), .event_id = g_climb_event_k.begin()->id}};
});

}  // namespace
}  // namespace legions
