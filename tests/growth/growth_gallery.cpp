/*
 * Brings the windows about one hero into view for the gallery and takes pictures of their pages.
 * Each function logs in by itself, opens its window on the first hero of the line-up and, where
 * there are several pages, taps through them in order. The table at the end ties each window's
 * name to its function.
 */
#include "battle/formation/arrays/battle_arrays.h"
#include "growth/details/hero_details_data.h"
#include "growth/education/hero_educate_data.h"
#include "growth/growth_targets.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "support/game/gallery.h"
#include "support/game/shown_state.h"

namespace legions {
namespace {

/// The veteran's first hero of the line-up, which has arrows and dots.
HeroPtr lineUpHero() {
    return firstOf(BattleArrays::current().OnLegionHeros(), "hero of the line-up");
}

void showDetails(Gallery& gallery) {
    // Logging in has to come first, because the line-up is read from the current player's state
    // when the window's data is built.
    gallery.logIn();
    gallery.open("UI_HeroDetails", UI_HeroDetails::Data(lineUpHero()));
    gallery.picture();
    gallery.tapText("Story");
    gallery.settle();
    gallery.picture("story");
}

void showEducation(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_HeroEducate", UI_HeroEducate::Data(lineUpHero(), E_g_function::hero_promote));
    gallery.picture();
    gallery.tap(forceGuide::getName_HeroLevelup_AutoSelectBtn());
    gallery.settle();
    gallery.picture("auto_choice");
    gallery.tapText("Breakthrough");
    gallery.settle();
    // The pages follow one another in the same open window, so each picture shows the state that
    // the taps before it have left.
    gallery.picture("break");
    gallery.tapText("Destiny");
    gallery.settle();
    gallery.picture("destiny");
    gallery.tapText("Comprehend");
    gallery.settle();
    // Once the change of power has flown by.
    gallery.wait(4);
    gallery.picture("rolled");
}

void showAllStats(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_HeroAllStat", UI_HeroAllStat::Data(lineUpHero()));
}

const GalleryEntry windows[] = {
    {"UI_HeroDetails", showDetails},
    {"UI_HeroAllStat", showAllStats},
    {"UI_HeroEducate", showEducation},
};

}  // namespace
}  // namespace legions
