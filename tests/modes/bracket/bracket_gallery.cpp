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

constexpr uint16_t kStake = 2380;

void giveStakes(Gallery& g) {
    g.server.player().state.items.push_back({.id = kStake, .count = 3});
}

RichManPKState& bracket() {
    return RichManPKState::current();
}

/// The semi-finals' day: the quarter-finals fought, the semi-finals drawn; then a stake placed by taps, from the
/// popped button through its question to the mark it leaves.
void showBracket(Gallery& g) {
    moveTo(g, "round 3 bets");
    giveStakes(g);
    g.logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::overlord);
    g.waitFor("UI_Overlord");
    g.settle();
    g.wait(0.5f);
    g.picture();
    Node& semiFinal = g.waitFor("Group4to2s1").child(0);
    g.tap(semiFinal.child(1));
    g.settle();
    g.picture("popped");
    g.tap("LButDesc");
    g.waitForText("on this contender?");
    g.picture("asked");
    g.tapText("Yes");
    g.settle();
    g.picture("staked");
}

/// The week's end: the final fought and its champion crowned.
void showTheChampion(Gallery& g) {
    moveTo(g, "round 4 close");
    g.logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::overlord);
    g.waitFor("UI_Overlord");
    g.settle();
    g.wait(0.5f);
}

/// Noon of the day after the quarter-finals, when no round is held and none takes stakes; moved to once, as the
/// bracket's phase stays until the semi-finals' bets.
void showADayOfNoRound(Gallery& g) {
    localserver::World& world = g.server.world();
    if (localserver::Calendar::of(world).phaseOf(world, "bracket") != "round 2 close") {
        g.server.moveTo("bracket", "round 2 close");
        world.advance(16 * 3600);
    }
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
    bracket().RichGetClash([&](const Verdict& verdict) { fetched = verdict.done(); });
    g.settle();
    g.open("UI_OverlordPreset");
    g.wait(0.5f);
}

/// The preliminaries drawn but not yet fought: each match's button offers the stake.
void showPreliminariesDrawn(Gallery& g) {
    moveTo(g, "round 1 bets");
    g.logIn();
    std::optional<bool> fetched;
    bracket().RichGetClash([&](const Verdict& verdict) { fetched = verdict.done(); });
    g.settle();
    g.open("UI_OverlordPreset");
    g.wait(0.5f);
}

const GalleryEntry windows[] = {
    {"UI_Overlord", showBracket},
    {"UI_Overlord_champion", showTheChampion},
    {"UI_Overlord_no_round", showADayOfNoRound},
    {"UI_OverlordPreset", showPreliminaries},
    {"UI_OverlordPreset_drawn", showPreliminariesDrawn},
};

}  // namespace
}  // namespace legions
