/*
 * Shows a hero's portrait, figures and skills, and hands the same hero to the details hook when
 * the button is pressed. show() has to come first, since it stores that hero.
 */
#include "player/auction/windows/sold_hero_panel.h"

#include "core/text/string_util.h"
#include "heroes/model/hero_state.h"
#include "player/auction/auction_open_data.h"
#include "player/cells/ui_item.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

using StringUtil::ToLocal;

// One line for each skill, the active one first. An id of 0 is skipped before the line break is
// added, so the ids 0, 12 and 15 give two lines and no blank one.
std::string skillNames(const HeroState& hero) {
    std::string names;
    const auto add = [&](uint32_t id, uint8_t level) {
        if (id == 0) return;
        if (!names.empty()) names += '\n';
        names += ToLocal("ui_auction_skill", ToLocal(HeroState::heroSkillStat(id).name), level);
    };
    add(hero.activelySkillId(), HeroState::activelySkillLevel());
    for (const auto& [id, level] : hero.PassiveSkills()) add(id, level);
    return names;
}

}  // namespace

void SoldHeroPanel::describe(Fields& f) {
    f.field("portrait", portrait_);
    f.field("heroName", name_);
    f.field("heroLevel", level_);
    f.field("heroStage", stage_);
    f.field("heroPower", power_);
    f.field("skills", skills_);
    f.field("look", look_);
    f.method("OnButtonLookHeroDetails", &SoldHeroPanel::OnButtonLookHeroDetails);
}

// The hero must not be null. After the move only hero_ may be used, as the parameter has given its
// pointer away.
void SoldHeroPanel::show(HeroPtr hero) {
    hero_ = std::move(hero);
    portrait_->InitByHero(*hero_);
    name_->setText(ToLocal(hero_->heroStat().name1));
    level_->setText(hero_->level());
    stage_->setText(hero_->stage());
    power_->setText(hero_->power());
    skills_->setText(skillNames(*hero_));
    // The button is offered only when the hook is filled, which the click handler relies on when
    // it calls the hook untested.
    look_->setActive(static_cast<bool>(openSoldHeroDetails));
}

void SoldHeroPanel::OnButtonLookHeroDetails() {
    openSoldHeroDetails(hero_);
}

LEGIONS_COMPONENT(SoldHeroPanel);

}  // namespace legions
