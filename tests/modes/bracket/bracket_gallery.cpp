#include "localserver/world/calendar.h"
#include "localserver/world/world.h"
#include "modes/bracket/bracket_state.h"
#include "player/functions/func_util.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

/// Once: a visit shown again stays in the same week.
void moveTo(Gallery& g, const std::string& phase) {
    localserver::World& world = g.server.world();
    if (localserver::Calendar::of(world).phaseOf(world, "bracket") != phase) g.server.moveTo("bracket", phase);
}

/// The semi-finals' day: the quarter-finals fought, the semi-finals drawn.
void showBracket(Gallery& g) {
    moveTo(g, "round 3 bets");
    g.logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::overlord);
    g.waitFor("UI_Overlord");
    g.settle();
    g.wait(0.5f);
}

/// The preliminaries, fought.
void showPreliminaries(Gallery& g) {
    moveTo(g, "round 2 bets");
    g.logIn();
    std::optional<bool> fetched;
    RichManPKState::current().RichGetClash([&](const Verdict& verdict) { fetched = verdict.done(); });
    g.settle();
    g.open("UI_OverlordPreset");
    g.wait(0.5f);
}

const GalleryEntry windows[] = {
    {"UI_Overlord", showBracket},
    {"UI_OverlordPreset", showPreliminaries},
};

}  // namespace
}  // namespace legions
