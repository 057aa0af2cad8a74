#include "growth/education/hero_educate_data.h"
#include "growth/jades/jade_windows_data.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "localserver/features/heroes/possessions.h"
#include "player/items/items.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

constexpr uint16_t kLifeJade = 441;

/// The veteran's rarest hero, with its first setting holding a jade and its second open.
HeroPtr jadedHero(Gallery& gallery) {
    const auto heroes = PlayerState::current().feature<HeroRoster>().heroStates().Values();
    const HeroPtr hero =
        *std::ranges::max_element(heroes, {}, [](const HeroPtr& h) { return h->heroStat().init_rarity; });
    cs_hero& record = localserver::heroOf(gallery.server.player(), hero->hero_guid());
    record.magic_item.at(0) = {.index = 1, .is_unlock = true, .jade_id = kLifeJade};
    record.magic_item.at(1).is_unlock = true;
    localserver::announce(gallery.server.player(), record);
    gallery.settle();
    return hero;
}

/// The jades' page of the veteran's rarest hero.
void openPage(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_HeroEducate", UI_HeroEducate::Data(jadedHero(gallery), E_g_function::hero_magic_item));
}

/// The jades that the open setting offers.
void openList(Gallery& gallery) {
    gallery.tap("Container/UI_HeroMagicItem_ItemState#1/Plus");
    gallery.settle();
}

void showPage(Gallery& gallery) {
    openPage(gallery);
    gallery.picture();
    openList(gallery);
    gallery.picture("list");
}

void showDetails(Gallery& gallery) {
    gallery.logIn();
    UI_HeroMagicItem_Details::OpenParam param;
    param.State = std::make_shared<const MagicItemState>(PlayerState::current(), kLifeJade);
    gallery.open("UI_HeroMagicItem_Details", param);
}

/// Opened as a player opens it, from the last jade that the open setting offers, the least: a jade that makes no
/// other is refused there.
void showCompound(Gallery& gallery) {
    openPage(gallery);
    openList(gallery);
    gallery.tap(*gallery.findAll("UI_HeroEquipWear/ItemCell").back());
    gallery.tap("MagicItemDetails/BtnCompound");
    gallery.waitFor("UI_HeroMagicItem_Compound");
    gallery.wait(0.5f);
}

void showDispelling(Gallery& gallery) {
    gallery.logIn();
    const HeroPtr hero = jadedHero(gallery);
    UI_HeroMagicItem_Dispelling::OpenParam param;
    param.HoleState =
        std::make_shared<const HeroMagicItemHoleState>(hero->magicItem().at(E_g_hero_magic_item_hole_type::hole_3));
    gallery.open("UI_HeroMagicItem_Dispelling", param);
}

const GalleryEntry windows[] = {
    {"hero_magic_item", showPage},
    {"UI_HeroMagicItem_Details", showDetails},
    {"UI_HeroMagicItem_Compound", showCompound},
    {"UI_HeroMagicItem_Dispelling", showDispelling},
};

}  // namespace
}  // namespace legions
