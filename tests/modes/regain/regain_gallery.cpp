#include "support/game/gallery.h"
#include "tasks/resident/resident_page.h"

namespace legions {
namespace {

/// The veteran on the tower's fifth floor, with the first money trial passed, who took nothing yesterday; the
/// tower's regain taken already today.
void showRegain(Gallery& g) {
    g.server.player().state.climb_num = 5;
    g.server.player().state.trials = {{.type = static_cast<uint8_t>(E_g_trial_type::money), .index = 1}};
    g.server.player().state.find_resource.find_record = {
        {.id = 1, .type = static_cast<uint8_t>(E_g_find_resource::pata), .ts = TestServer::kStartTime - 60}};
    g.logIn();
    g.open("UI_Routine", ResidentData(E_g_activity_type::reward_regain));
    g.wait(0.5f);
}

const GalleryEntry windows[] = {
    {"UI_Routine_RewardRegain", showRegain},
};

}  // namespace
}  // namespace legions
