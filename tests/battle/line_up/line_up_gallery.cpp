/*
 * Photographs the line-up window twice, first with the player's own heroes and then, after closing
 * it, with a contestant's two heroes passed in as data.
 */
#include "battle/line_up/lineup_data.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

void showLineUps(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_Lineup");
    gallery.picture();
    gallery.closeWindow();
    const cs_rich_man_pk_player contestant{.player_id = {.name = "Mei"}, .bet_cnt = 12};
    const cs_rich_man_pk_ba ba{.heros = {{13048, 30, 1, 9000}, {14002, 40, 2, 15000}}, .rank = 3};
    gallery.open("UI_Lineup", LineupData(contestant, ba, false));
    gallery.picture("contestant");
}

const GalleryEntry windows[] = {{"UI_Lineup", showLineUps}};

}  // namespace
}  // namespace legions
