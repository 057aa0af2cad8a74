// The decisive war in the random taps: half the veterans stand in a camp with war orders to spend, the others still
// choose one; and games that begin on the war's map while the war is fought, one with a settlement to collect, one
// after a look at the ranking of the field, one in no camp yet, at the choice of one, and one at the battle reports.

#include "support/game/journey.h"
#include "support/game/random_taps.h"
#include "ui/windows/ui_window.h"
#include "wars/decisive/decisive_war_steps.h"

namespace legions {
namespace {

void inTheOpenWar(Journey& game) {
    game.server.moveTo(localserver::kDecisiveWarSchedule, "fight");
}

const randomTaps::LeadsFurther aCamp("a camp of the decisive war", [](Journey& game, int seed) {
    if (seed % 2 != 0) return;
    decisiveWarSteps::joinCamp(game.server);
    game.server.player().state.juezhan_energy = {
        .audit_ts = game.server.world().now(), .audit_val = 10, .max_val = 20, .inc_speed = 0};
});

/// In a camp, back from a part of the battle on the Long Ford whose settlement waits.
void foughtOnTheLongFord(Journey& game) {
    inTheOpenWar(game);
    decisiveWarSteps::joinCamp(game.server);
    game.server.player().state.jueZhan_info.battlefield_id = 2;
    game.server.player().state.jueZhan_info.is_provoked = true;
}

const randomTaps::Places places = {
    // The Long Ford's ranking is looked at and closed on the way, as the taps from the town seldom get so far.
    {"the decisive war's map",
     randomTaps::byItsButton(E_g_function::jueZhan),
     {"map1", "<wait>UI_JueZhan", "<text>Long Ford", "m_btnReport", "<wait>UI_JueZhan_Rank", kCloseButtonName},
     inTheOpenWar},
    // A veteran of any seed who stands in no camp yet, and chooses one.
    {"the decisive war's camps",
     randomTaps::byItsButton(E_g_function::jueZhan),
     {"map1", "<wait>UI_JueZhan", "m_JoinCampObj", "<wait>UI_JueZhan_ChooseCamp"},
     [](Journey& game) {
         inTheOpenWar(game);
         game.server.player().state.jueZhan_info.camp_id = 0;
     }},
    {"the decisive war's reports",
     randomTaps::byItsButton(E_g_function::jueZhan),
     {"map1", "<wait>UI_JueZhan", "<text>Battle Reports", "<wait>UI_JueZhan_Report"},
     [](Journey& game) {
         inTheOpenWar(game);
         decisiveWarSteps::joinCamp(game.server);
     }},
    {"the decisive war's settlement",
     randomTaps::byItsButton(E_g_function::jueZhan),
     {"map1", "<wait>UI_JueZhan", "<text>Long Ford"},
     foughtOnTheLongFord},
};

}  // namespace
}  // namespace legions
