/*
 * Shows the real-time fight from its main window to the versus screen, with its salary, its ranks
 * and the hero pool. What a picture needs of the player is written to the server's state before
 * the login, so the client starts with it.
 */
#include "localserver/world/player.h"
#include "localserver/world/world.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

void showMain(Gallery& g) {
    g.server.player().state.pvp = {.level = 2, .score = 180, .season_win_times = 12, .season_times = 19};
    // The first box claimed this week, the second ready.
    const cs_timer week{.ts = g.server.world().now() - 3600, .dur = 7 * 86400};
    // Both records share the timer that began an hour ago and runs for seven days, so neither has
    // run out.
    g.server.player().state.win_times = {.times = 12, .reset_timer = week};
    g.server.player().state.win_box = {{.box_id = 1, .reset_timer = week}};
    g.logIn();
    g.open("UI_RealTimeFight");
    g.wait(1);
}

void showMatching(Gallery& g) {
    g.logIn();
    g.open("UI_RealTimeFight");
    g.wait(0.5f);
    g.tap("m_Fight");
    g.wait(0.5f);
}

// Goes on from the matching view, and lets four more seconds pass for the opponent to appear.
void showVersus(Gallery& g) {
    showMatching(g);
    g.wait(4);
}

void showSalary(Gallery& g) {
    g.logIn();
    g.open("UI_RealTimeFight");
    g.wait(0.5f);
    g.open("UI_RealTimeFight_Salary");
    g.wait(0.5f);
}

void showRanks(Gallery& g) {
    g.logIn();
    g.open("UI_RealTimeFight");
    g.wait(0.5f);
    g.tap("m_Ranks");
    g.wait(1);
}

void showHeroPool(Gallery& g) {
    g.logIn();
    g.open("UI_EditorialTeam");
    g.wait(1);
}

void showEmptyHeroPool(Gallery& g) {
    g.server.player().state.rts_pvp_hero_pool.clear();
    g.logIn();
    g.open("UI_EditorialTeam");
    g.wait(1);
}

// Names with an ending such as _matching or _empty add further states of a window. The plain names
// must stay, as every window's template is looked up by its own name.
const GalleryEntry windows[] = {
    {"UI_EditorialTeam", showHeroPool},
    {"UI_EditorialTeam_empty", showEmptyHeroPool},
    {"UI_Rank_PVP", showRanks},
    {"UI_RealTimeFight", showMain},
    {"UI_RealTimeFight_matching", showMatching},
    {"UI_RealTimeFight_versus", showVersus},
    {"UI_RealTimeFight_Salary", showSalary},
};

}  // namespace
}  // namespace legions
