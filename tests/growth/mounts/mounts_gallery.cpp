/*
 * Logs in, opens the mount window and pictures it at rest, after Next and after MoneyLesson,
 * settling before each shot.
 */
#include "support/game/gallery.h"

namespace legions {
namespace {

void showMounts(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_mount");
    gallery.settle();
    gallery.picture();
    gallery.tap("Next");
    gallery.settle();
    gallery.picture("next");
    gallery.tap("MoneyLesson");
    gallery.settle();
    gallery.picture("asked");
}

const GalleryEntry windows[] = {
    {"UI_mount", showMounts},
};

}  // namespace
}  // namespace legions
