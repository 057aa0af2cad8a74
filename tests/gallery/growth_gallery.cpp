/*
 * Shows the details and the full stats of one hero, the details both as they open and with the
 * story chosen.
 */
#include "battle/formation/arrays/battle_arrays.h"
#include "growth/details/hero_details_data.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

/// The veteran's first hero of the line-up, which has arrows and dots.
HeroPtr lineUpHero() {
    // Call it after the login and with a hero in the line-up: front() of an empty list is
    // undefined.
    return BattleArrays::current().OnLegionHeros().front();
}

void showDetails(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_HeroDetails", UI_HeroDetails::Data(lineUpHero()));
    gallery.picture();
    gallery.tapText("Story");
    gallery.settle();
    gallery.picture("story");
}

void showAllStats(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_HeroAllStat", UI_HeroAllStat::Data(lineUpHero()));
}

const GalleryEntry windows[] = {
    {"UI_HeroDetails", showDetails},
    {"UI_HeroAllStat", showAllStats},
};

}  // namespace
}  // namespace legions
