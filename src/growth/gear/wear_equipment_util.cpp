/*
 * Builds the options for choosing a piece and sends the requests that put it on or take it off.
 * The options carry a callback that holds the hero; the list calls it with the chosen pieces, and
 * it goes on to WearEquip or WearTreasure. Wearing and taking off use the same HeroWearing
 * requests and share one answer handler, which differs only in the sound.
 */
#include "growth/gear/wear_equipment_util.h"

#include "base/log.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "heroes/gear/hero_wearing.h"
#include "player/widgets/ui_power_show.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions::WearEquipmentUtil {
namespace {

/// Lowers the waiting screen; tells a refusal, or makes the sound, if any, and shows the change of power.
Answer afterWearing(bool withSound) {
    // Runs while the argument of the request is being evaluated, thus before the request is sent.
    // Cached any later, the power could already include the change that Show is to tell.
    PowerCacher::Cache();
    return whileWaiting(onSuccess([withSound] {
        if (withSound) UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_Com_equip");
        PowerCacher::Show();
    }));
}

// Works for any options type with these four members; the slot and the callback differ by type and
// are left to the caller.
template <class Options>
Options singleChoice(const HeroPtr& hero) {
    Options options;
    options.Hero = hero;
    options.Mode = SeMode::SingleSelect;
    options.ShowEquiped = options.ShowEmptyTrace = true;
    return options;
}

}  // namespace

UI_HeroEquipWear::Options GetEquipOptions(const HeroPtr& hero, E_g_hero_equip_type slot) {
    auto options = singleChoice<UI_HeroEquipWear::Options>(hero);
    options.EquipType = slot;
    // Needs at least one chosen piece, and one of this kind: front() reads the first, and
    // WearEquip dereferences the result of the cast.
    options.SelectedCallback = [hero](const std::vector<ThingPtr>& chosen) {
        WearEquip(hero, std::dynamic_pointer_cast<HeroEquipState>(chosen.front()));
    };
    return options;
}

UI_HeroTreasureWear::Options GetTreasureOptions(const HeroPtr& hero, E_g_hero_magic_weapon_slot slot) {
    auto options = singleChoice<UI_HeroTreasureWear::Options>(hero);
    options.TreasureSlot = slot;
    // The slot is captured too, because the request for a treasure names it, while the one for
    // equipment needs only the guid.
    options.SelectedCallback = [hero, slot](const std::vector<ThingPtr>& chosen) {
        WearTreasure(hero, slot, std::dynamic_pointer_cast<HeroMagicWeaponState>(chosen.front()));
    };
    return options;
}

void OpenWearEquip(const HeroPtr& hero, E_g_hero_equip_type slot) {
    UIWindowMgr::open("UI_HeroEquipWear", GetEquipOptions(hero, slot));
}

void OpenWearTreasure(const HeroPtr& hero, E_g_hero_magic_weapon_slot slot) {
    // The same window name as for equipment; only the type of the options tells the two apart.
    UIWindowMgr::open("UI_HeroEquipWear", GetTreasureOptions(hero, slot));
}

void WearEquip(const HeroPtr& hero, const EquipPtr& equip) {
    hero->growth<HeroWearing>().wearHeroEquip(equip->guid(), afterWearing(true));
}

void WearTreasure(const HeroPtr& hero, E_g_hero_magic_weapon_slot slot, const TreasurePtr& treasure) {
    hero->growth<HeroWearing>().wearHeroMagicWeapon(treasure->guid(), slot, afterWearing(true));
}

void DemountEquip(const HeroPtr& hero, const EquipPtr& equip) {
    hero->growth<HeroWearing>().wearHeroEquip(equip->guid(), afterWearing(false));
}

void DemountTreasure(const HeroPtr& hero, const TreasurePtr& treasure) {
    // The slot is the one the treasure itself reports, so the caller need not know it.
    hero->growth<HeroWearing>().wearHeroMagicWeapon(treasure->guid(), treasure->Slot(), afterWearing(false));
}

}  // namespace legions::WearEquipmentUtil
