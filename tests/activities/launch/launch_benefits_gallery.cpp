/*
 * Logs in a player whose launch gift is still untaken, so that its window comes up by itself and
 * is ready for the gallery.
 */
#include "support/game/gallery.h"

namespace legions {
namespace {

void showGift(Gallery& g) {
    g.server.player().state.online_benefits = false;
    g.logIn();
    g.waitFor("UI_LaunchBenefits");
    g.settle();
}

const GalleryEntry windows[] = {
    {"UI_LaunchBenefits", showGift},
};

}  // namespace
}  // namespace legions
