/*
 * Prepares the expedition windows for the gallery, one function for each picture, listed by name
 * in the table at the end. Progress is written to the server's state before logIn(), or pushed
 * when the client is already logged in.
 */
#include "battle/runtime/battle_mgr.h"
#include "modes/expedition/expedition_launch.h"
#include "modes/expedition/expedition_state.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

void showMap(Gallery& g) {
    g.logIn();
    g.open("UI_Expedition");
    g.wait(0.5f);
}

/// Three levels beaten, the box of the third waiting.
void showBox(Gallery& g) {
    auto& run = g.server.player().state.expedition;
    // Level 4 is next to fight, while get_index 3 names the beaten level whose box is not yet
    // taken.
    run.battle_index.index = 4;
    run.get_index = 3;
    g.logIn();
    g.open("UI_Expedition");
    g.wait(0.5f);
}

/// The hard road, with six levels beaten: the map has scrolled along.
void showHardMap(Gallery& g) {
    g.server.player().state.expedition.is_passed_easy = 1;
    g.logIn();
    // The easy road is marked as passed before the login because a reset to the hard one is
    // refused without it.
    ExpeditionState::current().reset(E_g_expedition_battle_type::hard, {});
    g.settle();
    auto& run = g.server.player().state.expedition;
    run.battle_index.index = 7;
    // The client is already logged in, so the new index has to be pushed to reach it.
    g.server.player().push<cs_s_push_type::expedition_battle_type_update>(run.battle_index);
    g.open("UI_Expedition");
    g.wait(0.5f);
}

void showFinalBox(Gallery& g) {
    g.logIn();
    g.open("UI_Expedition_FinalBox", ExpeditionFinalBoxData());
    g.wait(0.3f);
}

void showSelectDiff(Gallery& g) {
    g.logIn();
    g.open("UI_ExpeditionSelectDiff");
    g.wait(0.3f);
    g.picture();
    g.tap("Diff");
    g.picture("hard");
}

void showResult(Gallery& g) {
    g.logIn();
    launchExpedition(ExpeditionState::current());
    formationSteps::waitForFormation(g);
    formationSteps::startBattle(g);
    BattleField& field = enterTheBattle(g);
    // A whole battle outlasts the usual patience, so it is raised to 9000 for this one wait and
    // then put back.
    const int usual = std::exchange(g.patience, 30 * 300);
    g.waitUntil([&] { return field.isDecided(); }, "the end of the battle");
    g.patience = usual;
    g.waitFor("m_SumDamage");
    g.wait(1.5f);
}

const GalleryEntry windows[] = {
    {"UI_Expedition", showMap},
    {"UI_Expedition_box", showBox},
    {"UI_Expedition_hard", showHardMap},
    {"UI_Expedition_FinalBox", showFinalBox},
    {"UI_ExpeditionSelectDiff", showSelectDiff},
    {"UI_Expedition_BattleResult", showResult},
};

}  // namespace
}  // namespace legions
