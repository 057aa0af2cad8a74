/*
 * Writes five attributes of a hero into text fields, either from the hero's table row or from a
 * property map. Both overloads fill the same fields, so the later call replaces what the earlier
 * one wrote.
 */
#include "heroes/views/ui_hero_aptitude.h"

#include "tables/rows.h"
#include "tables/rules/property_map.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroAptitude);

void UI_HeroAptitude::describe(Fields& f) {
    f.field("ForceValue", force_);
    f.field("IntelligenceValue", intelligence_);
    f.field("MoralityValue", morality_);
    f.field("LeadValue", lead_);
    f.field("LuckValue", luck_);
}

void UI_HeroAptitude::Initialize(const g_hero& row) {
    force_->setText(static_cast<int>(row.force));
    intelligence_->setText(static_cast<int>(row.intelligence));
    morality_->setText(static_cast<int>(row.morality));
    lead_->setText(static_cast<int>(row.lead));
    luck_->setText(static_cast<int>(row.luck));
}

void UI_HeroAptitude::Initialize(const PropertyMap& properties) {
    // The cast drops any fraction instead of rounding it: 87.9 would read 87.
    const auto whole = [&](E_g_battle_prop type) { return static_cast<int>(properties.valueOr0(type)); };
    force_->setText(whole(E_g_battle_prop::force));
    intelligence_->setText(whole(E_g_battle_prop::intelligence));
    morality_->setText(whole(E_g_battle_prop::morality));
    lead_->setText(whole(E_g_battle_prop::lead));
    luck_->setText(whole(E_g_battle_prop::luck));
}

}  // namespace legions
