#include "support/game/gallery.h"
#include "tasks/resident/resident_page.h"

namespace legions {
namespace {

/// The veteran on the tower's fifth floor, who took nothing yesterday.
void showRegain(Gallery& g) {
    g.server.player().state.climb_num = 5;
    g.logIn();
    g.open("UI_Routine", ResidentData(E_g_activity_type::reward_regain));
    g.wait(0.5f);
}

const GalleryEntry windows[] = {
    {"UI_Routine_RewardRegain", showRegain},
};

}  // namespace
}  // namespace legions
