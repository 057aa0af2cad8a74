/*
 * Shows the hero picker twice in one client, with two sets of options.
 */
#include "heroes/picker/select_options.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

void showPicker(Gallery& gallery) {
    gallery.logIn();
    SelectOptions options;
    options.ShowCost = options.ShowLeaveLegion = true;
    gallery.open("UI_HeroSelect", options);
    gallery.picture();
    // The same window opens again below, so the first one has to go.
    gallery.closeWindow();
    gallery.open("UI_HeroSelect", HandupSelectOptions());
    gallery.picture("natures");
}

const GalleryEntry windows[] = {
    {"UI_HeroSelect", showPicker},
};

}  // namespace
}  // namespace legions
