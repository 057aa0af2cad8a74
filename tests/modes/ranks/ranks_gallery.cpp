#include "modes/ranks/windows/rank_open_data.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

/// The power board, and the arena's as the arena window opens it.
void showBoards(Gallery& g) {
    g.logIn();
    g.open("UI_Rank");
    g.wait(1);
    g.picture();
    g.closeWindow();
    g.open("UI_Rank", RankOpenParam(E_g_ranks_type::arena));
    g.wait(1);
    g.picture("arena");
}

/// The tower's best climbers.
void showClimbers(Gallery& g) {
    g.logIn();
    g.open("UI_SmallRank", SmallRankParam(E_g_ranks_type::climb));
    g.wait(0.5f);
}

const GalleryEntry windows[] = {
    {"UI_Rank", showBoards},
    {"UI_SmallRank", showClimbers},
};

}  // namespace
}  // namespace legions
