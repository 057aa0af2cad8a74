/*
 * Sets the guide's index before the login, pictures the guiding hand and follows it, then pictures
 * a tip of the guide.
 */
#include "support/game/gallery.h"
#include "support/game/guide_steps.h"

namespace legions {
namespace {

void showForcedGuide(Gallery& gallery) {
    gallery.server.player().state.guide.current_index = {1, 1};
    gallery.logIn();
    guideSteps::waitForHand(gallery, "<ForceGuide>MainGuide");
    // Gives the hand time to come to rest before its picture.
    gallery.wait(2.5f);
    gallery.picture("hand");
    guideSteps::follow(gallery, "<ForceGuide>MainGuide");
    gallery.step(2);
    UIWindowMgr::forceGuide("Guide_3_8_error");
    gallery.picture("tip");
}

const GalleryEntry windows[] = {{"Canvas_ForceGuide", showForcedGuide}};

}  // namespace
}  // namespace legions
