#include "localserver/features/progress.h"
#include "support/game/gallery.h"
#include "tasks/resident/resident_page.h"

namespace legions {
namespace {

/// A day half done: one task claimed, one to claim, one under way and the first box to open.
void showRoutine(Gallery& g) {
    const cs_timer today = localserver::countersToday(g.server.player()).timer;
    g.server.player().state.routines = {
        {.routine_type = 3, .count = 3, .is_get = true, .timer = today},
        {.routine_type = 6, .count = 1, .timer = today},
        {.routine_type = 5, .count = 2, .timer = today},
    };
    g.logIn();
    g.open("UI_Routine", ResidentData(E_g_activity_type::routine));
    g.picture();
    g.tap("box_1");
    g.picture("box");
}

const GalleryEntry windows[] = {
    {"UI_Routine", showRoutine},
};

}  // namespace
}  // namespace legions
