// The alliance war in the random taps, for Westguard: games that begin at its bidding, at its gathering once the
// veteran's alliance has won the bid, at its fight, which he and his alliance's bots have joined, and at its end.

#include "localserver/features/alliance/alliance.h"
#include "localserver/features/wars/siege_war.h"
#include "localserver/world/calendar.h"
#include "support/game/journey.h"
#include "support/game/random_taps.h"
#include "wars/siege_steps.h"

namespace legions {
namespace {

constexpr uint8_t kWestguard = 1;

/// So many seconds before a phase of the war begins.
void before(Journey& game, const char* phase, uint32_t seconds) {
    localserver::World& world = game.server.world();
    world.advanceTo(localserver::Calendar::of(world).nextStart(world, "alliance war", phase) - seconds);
}

/// The bots of an alliance wander off over the hours that the clock has moved on: the veteran leaves his and founds
/// another, with bots enough to bid.
void biddingForWestguard(Journey& game) {
    before(game, "prepare", 120);
    localserver::Player& veteran = game.server.player();
    if (localserver::ServerAlliance* old = localserver::allianceOf(veteran))
        localserver::partFromAlliance(game.server.world(), *old, veteran.id());
    veteran.state.alliance_rejoin_timer = {};
    localserver::presideOverAlliance(veteran);
    if (localserver::ServerAlliance* ours = localserver::allianceOf(veteran)) ours->info.funds = 2000;
}

/// The alliance's bid for Westguard has won it the city's war, and the veteran and its bots have gathered there.
void gatheredAtWestguard(Journey& game) {
    localserver::ServerAlliance* ours = localserver::allianceOf(game.server.player());
    if (!ours) return;
    before(game, "prepare", 60);
    localserver::World& world = game.server.world();
    localserver::siegeWarOf(world).bids[kWestguard].push_back(
        {.city_id = kWestguard, .price = 900, .alliance_id = {.id = ours->info.guid, .name = ours->info.name}});
    game.server.moveTo("alliance war", "prepare");
    localserver::joinSiege(world, game.server.player(), kWestguard);
    localserver::sendBotsAfter(world, game.server.player(), kWestguard);
}

/// As gathered, a few seconds before the fight.
void aboutToFightForWestguard(Journey& game) {
    gatheredAtWestguard(game);
    before(game, "fight", 10);
}

/// Westguard chosen on the world map of the cities, whose marker's button leads to the phase's window.
const std::vector<std::string> kToWestguard = {"<wait>infoCell(Clone)", "infoCell(Clone)#0", "<wait>m_CombatButton",
                                               "m_CombatButton"};

std::vector<std::string> toWestguardAnd(std::initializer_list<std::string> then) {
    std::vector<std::string> taps = kToWestguard;
    taps.insert(taps.end(), then);
    return taps;
}

/// Into the fight by its button, which then goes on, circle after circle, until the war is over.
void toTheEndOfTheFight(Journey& game) {
    randomTaps::byItsButton(E_g_function::alliancewar)(game);
    game.waitFor("infoCell(Clone)");
    game.tap("infoCell(Clone)#0");
    game.tap(game.waitFor("m_CombatButton"));
    game.waitFor("UI_AllianceWar_Fighting");
    for (int circle = 0; circle < 20 && !game.isShown("UI_AllianceOver"); ++circle) {
        game.server.world().advance(120);
        followServerClock(game.server.world());
        game.settle();
    }
}

const randomTaps::Places places = {
    {"the alliance war's bidding", randomTaps::byItsButton(E_g_function::alliancewar),
     toWestguardAnd({"<wait>UI_DeclareWar", "UI_DeclareWar/DeclareWarAndAddCaptial"}), biddingForWestguard},
    {"the alliance war's gathering", randomTaps::byItsButton(E_g_function::alliancewar),
     toWestguardAnd({"<wait>UI_AllianceWar_Prepare"}), gatheredAtWestguard},
    {"the alliance war's fight", randomTaps::byItsButton(E_g_function::alliancewar),
     toWestguardAnd({"<wait>UI_AllianceWar_Fighting"}), aboutToFightForWestguard},
    {"the alliance war's end",
     toTheEndOfTheFight,
     {"<wait>UI_AllianceOver", "<text>Details"},
     aboutToFightForWestguard},
};

}  // namespace
}  // namespace legions
