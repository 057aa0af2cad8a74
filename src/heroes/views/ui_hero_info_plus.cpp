#include "heroes/views/ui_hero_info_plus.h"

#include "heroes/card_hooks.h"
#include "heroes/cards/ui_hero_card.h"
#include "heroes/model/hero_state.h"
#include "heroes/views/ui_hero_info.h"
#include "heroes/views/ui_hero_passively_skills.h"
#include "ui/widgets/buttons/leads_somewhere.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroInfoPlus);

void UI_HeroInfoPlus::describe(Fields& f) {
    f.field("HeroInfo", heroInfo_);
    f.field("HeroCard", cardButton_);
    f.field("HeroCardLoader", heroCard_);
    f.field("Skills", skills_);
    f.method("OnHeroCardClick", &UI_HeroInfoPlus::OnHeroCardClick);
}

void UI_HeroInfoPlus::Init(HeroPtr hero) {
    h_ = std::move(hero);
    heroInfo_->Initialize(h_);
    heroCard_->Initialize(h_, false, true, false);
    skills_->Initialize(h_);
    tapIfItLeads(*cardButton_, CardHooks::openHeroDetails.filled());
}

// The details window must not offer what only the owner may do, so it is shown a copy that belongs to no one.
void UI_HeroInfoPlus::OnHeroCardClick() {
    CardHooks::openHeroDetails(h_->Copy(false));
}

}  // namespace legions
