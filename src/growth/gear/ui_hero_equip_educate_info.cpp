/*
 * Shows one worn piece, an equipment or a treasure, by switching between two detail widgets, and
 * keeps the actions of its two buttons as closures. Each Initialize overload hides the other
 * kind's widget and replaces both closures, so the button handlers need not know which kind is on
 * show. For equipment it also fills the suit block, which looks the wearer up in the roster by the
 * hero guid stored in the piece.
 */
#include "growth/gear/ui_hero_equip_educate_info.h"

#include "growth/gear/ui_hero_equip_details.h"
#include "growth/gear/ui_hero_equip_suit.h"
#include "growth/gear/wear_equipment_util.h"
#include "growth/treasures/ui_hero_treasure_details.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "heroes/gear/hero_wearing.h"
#include "heroes/model/hero_state.h"
#include "ui/widgets/lists/cells.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroEquipEducate_Info_Suit);
LEGIONS_COMPONENT(UI_HeroEquipEducate_Info);

void UI_HeroEquipEducate_Info_Suit::describe(Fields& f) {
    f.field("SuitDesc", SuitDesc);
    f.field("SuitEquipCell", SuitEquipCell);
    f.field("EquipContainer", EquipContainer);
}

// The piece must belong to a suit: the optional is read without a test, and the equipment overload
// below calls this only after has_value().
void UI_HeroEquipEducate_Info_Suit::Initialize(const HeroEquipState& equip) {
    const std::optional<HeroEquipState::SuitInfo> suit = equip.SuitInfos();
    const HeroPtr wearer =
        PlayerState::current().feature<HeroRoster>().heroStates().GetValueOrDefault(equip.heroGuid());
    // Empty slots are skipped. With no hero found for the guid this is false for each id, and the
    // active number below is 0.
    const auto wears = [&](uint16_t id) {
        return wearer && std::ranges::any_of(wearer->equipStates(),
                                             [id](const auto& slot) { return slot.second && slot.second->id() == id; });
    };
    fillCells(*EquipContainer, *SuitEquipCell, suit->Equips,
              [&](UI_HeroEquipSuitEquipCell& cell, uint16_t id) { cell.Initialize(id, wears(id)); });
    SuitDesc->Initialize(equip, true, wearer ? wearer->growth<HeroWearing>().GetSuitActiveNum(suit->Equips) : 0);
}

void UI_HeroEquipEducate_Info::describe(Fields& f) {
    f.field("SuitPanel", SuitPanel);
    f.field("EquipDetails", EquipDetails);
    f.field("TreasureDetails", TreasureDetails);
    f.method("OnButtonReplace", &UI_HeroEquipEducate_Info::OnButtonReplace);
    f.method("OnButtonDemount", &UI_HeroEquipEducate_Info::OnButtonDemount);
}

void UI_HeroEquipEducate_Info::Initialize(const HeroPtr& hero, const EquipPtr& equip, bool showStars) {
    TreasureDetails->ClearEvent();
    TreasureDetails->node().setActive(false);
    EquipDetails->node().setActive(true);
    // The details tell the suit among the properties, and the block below shows it with its members.
    EquipDetails->Initialize(equip, false, false, showStars);
    const bool hasSuit = equip->SuitInfos().has_value();
    SuitPanel->node().setActive(hasSuit);
    if (hasSuit) SuitPanel->Initialize(*equip);
    // Replacing concerns a slot, so the type is enough here; taking off needs the piece itself,
    // which the second closure holds.
    onReplace_ = [hero, type = equip->type()] { WearEquipmentUtil::OpenWearEquip(hero, type); };
    onDemount_ = [hero, equip] { WearEquipmentUtil::DemountEquip(hero, equip); };
}

void UI_HeroEquipEducate_Info::Initialize(const HeroPtr& hero, const TreasurePtr& treasure) {
    EquipDetails->ClearEvent();
    EquipDetails->node().setActive(false);
    // A treasure belongs to no suit.
    SuitPanel->node().setActive(false);
    TreasureDetails->node().setActive(true);
    TreasureDetails->Initialize(treasure, false);
    onReplace_ = [hero, slot = treasure->Slot()] { WearEquipmentUtil::OpenWearTreasure(hero, slot); };
    onDemount_ = [hero, treasure] { WearEquipmentUtil::DemountTreasure(hero, treasure); };
}

void UI_HeroEquipEducate_Info::OnButtonReplace() {
    // Before the first Initialize the function is empty, and calling an empty std::function
    // throws.
    if (onReplace_) onReplace_();
}

void UI_HeroEquipEducate_Info::OnButtonDemount() {
    if (onDemount_) onDemount_();
}

}  // namespace legions
