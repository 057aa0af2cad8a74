// The cross-server alliance battle in the random taps: games that begin at its ranking, its rewards and its schedule
// while the alliances register, at the field of the veteran's registered alliance just before its first fight, which he
// joins at Iron Pass, and at the end of that city's battle.

#include "localserver/features/alliance/alliance.h"
#include "localserver/world/calendar.h"
#include "support/game/journey.h"
#include "support/game/random_taps.h"
#include "wars/siege_steps.h"

namespace legions {
namespace {

void registering(Journey& game) {
    game.server.moveTo("alliance battle", "register");
    game.server.world().advance(3600);
}

void registered(Journey& game) {
    registering(game);
    if (localserver::ServerAlliance* ours = localserver::allianceOf(game.server.player()))
        ours->info.is_registered_battle = true;
}

/// Registered, a while before the first fight: the field is open to enter.
void beforeTheFirstFight(Journey& game) {
    registered(game);
    localserver::World& world = game.server.world();
    world.advanceTo(localserver::Calendar::of(world).nextStart(world, "alliance battle", "fight") - 20);
}

/// Into Iron Pass by the buttons, whose battle then goes on, round after round, until the city's end.
void toTheEndOfIronPass(Journey& game) {
    randomTaps::byItsButton(E_g_function::global_alliancebattle)(game);
    game.tap("UI_GABEntry/ButtonMainButton");
    game.waitFor("UI_GABCitys");
    game.tapText("Iron Pass");
    game.tap(game.waitFor("UI_GABPrepare/BtnJoinOrLeave"));
    game.server.moveTo("alliance battle", "fight");
    followServerClock(game.server.world());
    game.waitFor("UI_GABFighting");
    for (int round = 0; round < 12 && !game.isShown("UI_GAB_Over"); ++round) {
        game.server.world().advance(60);
        followServerClock(game.server.world());
        game.settle();
    }
}

const randomTaps::Places places = {
    {"the cross-server battle's ranking",
     randomTaps::byItsButton(E_g_function::global_alliancebattle),
     {"UI_GABEntry/ButtonRank"},
     registering},
    {"the cross-server battle's rewards",
     randomTaps::byItsButton(E_g_function::global_alliancebattle),
     {"UI_GABEntry/ButtonRwdPreview", "<wait>UI_Alliance_battle_rank_rewards"},
     registering},
    {"the cross-server battle's schedule",
     randomTaps::byItsButton(E_g_function::global_alliancebattle),
     {"UI_GABEntry/ButtonSchedule"},
     registered},
    {"the cross-server battle's field",
     randomTaps::byItsButton(E_g_function::global_alliancebattle),
     {"UI_GABEntry/ButtonMainButton", "<wait>UI_GABCitys", "<text>Iron Pass", "<wait>UI_GABPrepare",
      "UI_GABPrepare/BtnJoinOrLeave", "<wait>UI_GABFighting"},
     beforeTheFirstFight},
    {"the cross-server battle's end",
     toTheEndOfIronPass,
     {"<wait>UI_GAB_Over", "UI_GAB_Over/BtnDetails"},
     beforeTheFirstFight},
};

}  // namespace
}  // namespace legions
