/*
 * Picture scripts for the windows of equipment and treasures. Each one logs in, opens its window
 * for dressedHero() or by an item's id, waits for the screen to come to rest and takes a picture;
 * the picture without a name comes first, and named ones follow for further tabs or states. The
 * table at the end ties a name to its script. The log-in has to come first, as dressedHero() reads
 * the current player's roster.
 */
#include "base/containers/sort.h"
#include "growth/details/hero_details_data.h"
#include "growth/gear/equip_educate_data.h"
#include "growth/gear/equip_mastery_data.h"
#include "growth/gear/wear_equipment_util.h"
#include "growth/treasures/treasure_educate_data.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/gear/hero_gear.h"
#include "heroes/model/hero_state.h"
#include "player/items/item_hooks.h"
#include "support/game/gallery.h"
#include "support/game/shown_state.h"

namespace legions {
namespace {

// weaponStates() holds the treasures, not the weapon of the equipment slots; a null entry is an
// empty slot.
bool wearsATreasure(const HeroPtr& hero) {
    return hero->weaponStates().at(E_g_hero_magic_weapon_slot::slot1) != nullptr;
}

/// The veteran's rarest hero of those who wear a treasure in the first slot: the game opens a treasure's windows only
/// on a worn one. On the sample content he wears a full set.
HeroPtr dressedHero() {
    auto heroes = PlayerState::current().feature<HeroRoster>().heroStates().Values();
    std::erase_if(heroes, [](const HeroPtr& hero) { return !wearsATreasure(hero); });
    // Greater rarity sorts first, and the stable sort keeps the roster's order among equals: of
    // rarities 3, 5 and 5 the first 5 is taken. Calls on an unchanged roster therefore agree on
    // the hero, which matters to scripts that ask twice.
    stableSort(heroes, [](const HeroPtr& a, const HeroPtr& b) {
        return a->heroStat().init_rarity > b->heroStat().init_rarity;
    });
    return firstOf(heroes, "hero who wears a treasure");
}

void showWearing(Gallery& gallery) {
    gallery.logIn();
    WearEquipmentUtil::OpenWearEquip(dressedHero(), E_g_hero_equip_type::armour);
    gallery.settle();
    gallery.picture();
    // The first window goes before the second opens, so that the treasure's picture shows one
    // window alone.
    gallery.closeWindow();
    WearEquipmentUtil::OpenWearTreasure(dressedHero(), E_g_hero_magic_weapon_slot::slot1);
    gallery.settle();
    gallery.picture("treasure");
}

void showDetails(Gallery& gallery) {
    gallery.logIn();
    ItemHooks::openEquipDetails(2501, true);
    gallery.settle();
    gallery.picture();
    gallery.closeWindow();
    const HeroPtr hero = dressedHero();
    const TreasurePtr worn = hero->weaponStates().at(E_g_hero_magic_weapon_slot::slot1);
    // Takes the id of the treasure in the first slot, which dressedHero() guarantees to be filled;
    // the equipment above is opened by a fixed id and needs no wearer.
    ItemHooks::openTreasureDetails(worn->id(), true);
    gallery.settle();
    gallery.picture("treasure");
}

void showEducation(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_HeroEquipEducate", UI_HeroEquipEducate::Data(dressedHero(), E_g_hero_equip_type::weapon,
                                                                  E_g_function::hero_equip_intensify));
    gallery.picture();
    gallery.tap("ButtonOnce");
    // A short wait instead of settle(), to catch the window just after the press; the three
    // seconds that follow let it come to rest before the tab changes.
    gallery.wait(0.2f);
    gallery.picture("intensified");
    gallery.wait(3);
    gallery.tapText("Inlaying");
    gallery.settle();
    gallery.picture("inlay");
    gallery.tapText("Cultivation");
    gallery.settle();
    gallery.picture("cultivate");
    gallery.tap("CountOption");
    gallery.tapText("5 rolls");
    gallery.tap("ButtonCultivate");
    gallery.wait(1);
    gallery.picture("rolls");
    gallery.tap("AttrRoll/ButtonOK");
    gallery.tap("SaveOptionBtn");
    gallery.settle();
    gallery.picture("save_options");
    // The second tap puts the options away again before the tab changes.
    gallery.tap("SaveOptionBtn");
    gallery.tapText("Stars");
    gallery.settle();
    gallery.picture("stars");
}

void showMastery(Gallery& gallery) {
    gallery.logIn();
    // Opens at the equipment's intensify mastery; the treasure kind is then reached by its tab in
    // the same window.
    gallery.open("UI_HeroEquipMastery", UI_HeroEquipMastery::Data(dressedHero(), E_g_hero_mastery_type::equip_levelup));
    gallery.picture();
    gallery.tapText("Treasure Refining");
    gallery.picture("treasures");
}

/// The briefs stand on the equipment of the stat tab.
void showMasteryBriefs(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_HeroDetails", UI_HeroDetails::Data(dressedHero()));
    gallery.waitFor("IntensifyMastery");
    gallery.settle();
    gallery.picture();
}

void showTreasureEducation(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_HeroTreasureEducate",
                 UI_HeroTreasureEducate::Data(dressedHero(), E_g_hero_magic_weapon_slot::slot1,
                                              E_g_function::hero_treasure_promote));
    // The materials are added first, so the promote page is pictured with them in place.
    gallery.tapText("Auto Add");
    gallery.settle();
    gallery.picture();
    gallery.tapText("Treasure Breakthrough");
    gallery.settle();
    gallery.picture("break");
}

// The name is that of the entry and need not be a window: the briefs are pictured inside
// UI_HeroDetails. A script may also picture two windows under one name, as those for wearing and
// for details do.
const GalleryEntry windows[] = {
    {"UI_HeroTreasureEducate", showTreasureEducation},
    {"UI_HeroEquipMastery", showMastery},
    {"UI_HeroEquipMasteryBrief", showMasteryBriefs},
    {"UI_HeroEquipEducate", showEducation},
    {"UI_HeroEquipWear", showWearing},
    {"UI_HeroEquipmentDetails", showDetails},
};

}  // namespace
}  // namespace legions
