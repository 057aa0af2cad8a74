/*
 * Pictures the windows about a hero's soldiers on a logged-in client: the soldiers and bonds tabs,
 * a piece of gear, the legion descriptions and the tip of a corps stunt. The gear pictures take
 * their hero from the line-up and their soldier type from that hero, so they depend on what the
 * veteran's account holds.
 */
#include "battle/formation/arrays/battle_arrays.h"
#include "growth/details/hero_details_data.h"
#include "growth/soldiers/soldier_equip_details_data.h"
#include "growth/soldiers/ui_hero_details_troops.h"
#include "heroes/model/hero_state.h"
#include "heroes/soldiers/hero_soldiers.h"
#include "support/game/gallery.h"
#include "support/game/shown_state.h"

namespace legions {
namespace {

// A fixed piece, so that the recipe picture does not depend on what the hero still needs.
constexpr uint16_t kRecipePiece = 305;

// Reads the current player's line-up, so it must run after logIn.
HeroPtr lineUpHero() {
    return firstOf(BattleArrays::current().OnLegionHeros(), "hero of the line-up");
}

/// The soldiers tab and the bonds tab of a hero of the line-up, then a piece of its soldiers' gear.
void showSoldierGear(Gallery& gallery) {
    gallery.logIn();
    const HeroPtr hero = lineUpHero();
    gallery.open("UI_HeroDetails", UI_HeroDetails::Data(hero));
    gallery.tapText("Soldiers");
    gallery.settle();
    gallery.picture("soldiers_tab");
    gallery.tapText("Bonds");
    gallery.settle();
    gallery.picture("bonds_tab");
    const uint8_t type = hero->Current_soldiers();
    // Asks for the type the hero leads now, so that the piece and the type given to the window
    // belong together.
    const auto needed = hero->growth<HeroSoldiers>().neededSoldiersEquip(type);
    gallery.open("UI_SoldierEquipDetails",
                 UI_SoldierEquipDetails::Data(hero, firstOf(needed, "piece of soldiers' gear that the hero needs"),
                                              type, 1, {}));
    gallery.picture();
    gallery.closeWindow();
    // A piece of the second step, made of three of the first.
    gallery.open("UI_SoldierEquipDetails", UI_SoldierEquipDetails::Data(hero, kRecipePiece, type, 1, {}));
    gallery.picture("recipe");
}

void showLegions(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_LegionDescription");
    gallery.picture();
    gallery.tap("4");
    gallery.picture("archers");
}

void showStunt(Gallery& gallery) {
    gallery.logIn();
    // A tip is shown at a position of its own through UIWindowMgr, so its text is awaited to know
    // that it is up.
    UIWindowMgr::showTips("UITips_CorpsStunt", {500, 400, 0}, UITips_CorpsStunt::Data(1));
    gallery.waitForText("less damage");
}

const GalleryEntry windows[] = {
    {"UI_SoldierEquipDetails", showSoldierGear},
    {"UI_LegionDescription", showLegions},
    {"UITips_CorpsStunt", showStunt},
};

}  // namespace
}  // namespace legions
