/*
 * Draws one treasure into the info view and draws it again on each `eventUpdate`. `Initialize`
 * swaps the treasure between `TryClear` and `TryListen`, and `Appear` sets up the view and
 * subscribes `draw`.
 */
#include "growth/treasures/ui_hero_treasure_details.h"

#include "growth/gear/ui_hero_equipment_info.h"
#include "heroes/attrs/ui_battle_attr.h"
#include "heroes/gear/hero_magic_weapon_state.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroTreasureDetails);

namespace {

bool isExperience(const HeroMagicWeaponState& treasure) {
    return treasure.type() == E_g_hero_magic_weapon_type::exp;
}

}  // namespace

void UI_HeroTreasureDetails::describe(Fields& f) {
    f.field("Info", Info);
}

void UI_HeroTreasureDetails::Initialize(TreasurePtr treasure, bool showTrace) {
    TryClear();
    MarkBeReady();
    treasure_ = std::move(treasure);
    showTrace_ = showTrace;
    TryListen();
}

void UI_HeroTreasureDetails::Appear() {
    EventBehaviour::Appear();
    Info->ResetInfo();
    draw();
    // The trace and the explode mark are set once per appearance, since `draw` repeats only what
    // an update may change.
    Info->SetTrace(showTrace_, SourceTraceData(E_g_trace_type::hero_treasure, treasure_->id()));
    Info->ShowExplode(!isExperience(*treasure_));
    listen(treasure_->eventUpdate, &UI_HeroTreasureDetails::draw);
}

void UI_HeroTreasureDetails::draw() {
    Info->SetItemInfo(treasure_);
    Info->SetEquiped(treasure_->heroGuid());
    if (isExperience(*treasure_)) {
        // Experience treasures have their attribute block hidden instead of filled.
        Info->attrs().node().setActive(false);
    } else {
        Info->SetAttr(treasure_->propertyDict(), E_g_hero_atk_type{});
    }
}

}  // namespace legions
