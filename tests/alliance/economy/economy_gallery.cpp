#include "localserver/features/alliance/alliance.h"
#include "localserver/features/player/progress.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

/// The veteran's alliance, with one donation made today.
void showDonate(Gallery& g) {
    localserver::presideOverAlliance(g.server.player());
    localserver::countersToday(g.server.player()).alliance_donate_times = 1;
    g.logIn();
    g.open("UI_AllianceDonate");
}

const GalleryEntry windows[] = {
    {"UI_AllianceDonate", showDonate},
};

}  // namespace
}  // namespace legions
