/*
 * Draws one piece of equipment into an info view and keeps it current. Initialize stores the piece
 * and its switches between TryClear and TryListen, Appear reads them to draw the whole view once,
 * and EventUpdate redraws the wearer, the properties and the item on each update that the piece
 * raises.
 */
#include "growth/gear/ui_hero_equip_details.h"

#include "growth/gear/ui_hero_equip_suit.h"
#include "growth/gear/ui_hero_equipment_info.h"
#include "heroes/gear/hero_equip_state.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroEquipDetails);

void UI_HeroEquipDetails::describe(Fields& f) {
    f.field("Info", Info);
}

void UI_HeroEquipDetails::Initialize(EquipPtr equip, bool showTrace, bool hideSuit, bool showStars) {
    TryClear();
    MarkBeReady();
    equip_ = std::move(equip);
    showTrace_ = showTrace;
    hideSuit_ = hideSuit;
    showStars_ = showStars;
    TryListen();
}

void UI_HeroEquipDetails::Appear() {
    EventBehaviour::Appear();
    Info->ResetInfo();
    Info->SetItemInfo(equip_, showStars_);
    Info->SetTrace(showTrace_, SourceTraceData(E_g_trace_type::hero_equip_special, equip_->id()));
    Info->ShowExplode(true);
    EventUpdate();
    // With hideSuit_ set the panel is left as it stands, not switched off; otherwise a piece
    // without suit infos hides it.
    if (!hideSuit_) {
        UI_HeroEquipSuitDesc* suit = Info->suitPanel();
        const bool hasSuit = suit && equip_->SuitInfos().has_value();
        if (suit) suit->node().setActive(hasSuit);
        if (hasSuit) suit->Initialize(*equip_, false, 0);
    }
    listen(equip_->eventUpdate, &UI_HeroEquipDetails::EventUpdate);
}

void UI_HeroEquipDetails::EventUpdate() {
    Info->SetEquiped(equip_->heroGuid());
    Info->SetAttr(equip_->propertyDict(), equip_->atkType());
    Info->SetItemInfo(equip_, showStars_);
}

}  // namespace legions
