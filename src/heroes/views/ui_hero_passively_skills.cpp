/*
 * Shows four of a hero's passive slots at a time and turns through the pages in a ring. An arrow
 * click first changes the page number and then rebuilds the strip: the old cells go, each place is
 * mapped to a slot number, and a new cell shows that slot's record. The page number belongs to the
 * strip and not to the hero, so giving it another hero keeps the page last shown.
 */
#include "heroes/views/ui_hero_passively_skills.h"

#include "heroes/model/hero_state.h"
#include "heroes/skills/hero_passive_skills.h"
#include "heroes/skills/hero_skill.h"
#include "heroes/views/skill_views.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {

LEGIONS_COMPONENT(UI_Hero_PassivelySkillCell);
LEGIONS_COMPONENT(UI_Hero_PassivelySkills);

namespace {

constexpr uint8_t cellsOnPage = 4;
constexpr uint8_t lastPage = HeroSkill::kPages - 1;

}  // namespace

void UI_Hero_PassivelySkillCell::describe(Fields& f) {
    f.field("SkillIconLoader", skillIcon_);
    f.field("EmptyIcon", emptyIcon_);
    f.field("LockIcon", lockIcon_);
    f.field("SkillName", skillName_);
}

void UI_Hero_PassivelySkillCell::Initialize(const HeroState& hero, const cs_hero_passively_skill& record,
                                            uint8_t slot) {
    // The lock depends on the slot number and the hero's stage alone, not on the record. A stage
    // equal to the unlock stage already hides it.
    lockIcon_->setActive(hero.stage() < HeroPassiveSkills::GetPassivelySkillUnlockStage(slot));
    // An id of 0 marks a slot without a skill; leaving here keeps 0 out of the table lookup below.
    if (record.skill_id == 0) return InitEmpty();
    skillIcon_->Init(record.skill_id, false, record.skill_level);
    skillName_->setText(HeroState::heroSkillStat(record.skill_id).name);
    skillIcon_->node().setActive(true);
    emptyIcon_->setActive(false);
}

void UI_Hero_PassivelySkillCell::InitEmpty() {
    emptyIcon_->setActive(true);
    skillIcon_->node().setActive(false);
    skillName_->setText("ui_hero_noPassivelySkill");
}

void UI_Hero_PassivelySkills::describe(Fields& f) {
    f.field("Container", container_);
    f.field("SkillCell", skillCell_);
    f.method("LeftButtonClick", &UI_Hero_PassivelySkills::LeftButtonClick);
    f.method("RightButtonClick", &UI_Hero_PassivelySkills::RightButtonClick);
}

void UI_Hero_PassivelySkills::Initialize(HeroPtr hero) {
    hs_ = std::move(hero);
    InitPage();
}

void UI_Hero_PassivelySkills::LeftButtonClick() {
    PrePage();
    InitPage();
}

void UI_Hero_PassivelySkills::RightButtonClick() {
    NextPage();
    InitPage();
}

void UI_Hero_PassivelySkills::PrePage() {
    // The wrap is tested before subtracting, because the page is unsigned and 0 - 1 would be
    // stored as 255.
    currentPage_ = currentPage_ == 0 ? lastPage : currentPage_ - 1;
}

void UI_Hero_PassivelySkills::NextPage() {
    currentPage_ = currentPage_ == lastPage ? 0 : currentPage_ + 1;
}

// Dereferences the hero for each place, so Initialize has to run before an arrow can be used.
void UI_Hero_PassivelySkills::InitPage() {
    clearCells(*container_, skillCell_->node());
    for (uint8_t place = 1; place <= cellsOnPage; ++place) {
        const uint8_t slot = HeroPassiveSkills::displaySlot(currentPage_, place);
        addCell(*container_, *skillCell_).Initialize(*hs_, hs_->getHeroPassivelySkill(slot), slot);
    }
}

}  // namespace legions
