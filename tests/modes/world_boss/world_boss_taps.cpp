// The world boss in the random taps: a fight is on, save on every third seed, which meets it closed before the noon
// fight as the clock of the taps stands; of the others, every second has just fought and waits for its next attempt. A
// game also begins at the closed fight's lucky fighters, and one at its killers.

#include "support/game/journey.h"
#include "support/game/random_taps.h"

namespace legions {
namespace {

const randomTaps::LeadsFurther fightOn(
    "a fight of the world boss",
    [](Journey& game, int seed) {
        if (seed % 3 != 0) game.server.moveTo("world boss", "open 1");
        localserver::Player& self = game.server.player();
        if (seed % 3 == 1) self.state.worldBoss_times = {.times = 1, .timer = self.timer(300)};
    },
    randomTaps::LeadsFurther::Clock::Moved);

const randomTaps::Places places = {
    {"the world boss's lucky fighters",
     randomTaps::byItsButton(E_g_function::worldBoss),
     {"<text>Lucky fighters"},
     [](Journey& game) { game.server.moveTo("world boss", "close 1"); }},
    {"the world boss's killers",
     randomTaps::byItsButton(E_g_function::worldBoss),
     {"<text>Killers"},
     [](Journey& game) { game.server.moveTo("world boss", "close 1"); }},
};

}  // namespace
}  // namespace legions
