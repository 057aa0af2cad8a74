/*
 * Pictures UI_Strong, first as it opens and then after its "To Come" text is tapped, and opens the
 * sky eye window for the veteran's hero of the highest stage.
 */
#include "growth/sky_eye/sky_eye_data.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

void showStrong(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_Strong");
    gallery.picture();
    gallery.tapText("To Come");
    gallery.picture("to_come");
}

void showSkyEye(Gallery& gallery) {
    gallery.logIn();
    const auto heroes = PlayerState::current().feature<HeroRoster>().heroStates().Values();
    // Heroes that tie on stage yield the first of them.
    const HeroPtr raised = *std::ranges::max_element(heroes, {}, &HeroState::stage);
    gallery.open("UI_Hero_SkyEye", UI_Hero_SkyEye::SkyEyeData(raised));
}

const GalleryEntry windows[] = {
    {"UI_Strong", showStrong},
    {"UI_Hero_SkyEye", showSkyEye},
};

}  // namespace
}  // namespace legions
