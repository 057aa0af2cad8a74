/*
 * Draws a skill as an icon with a frame and a mark of its kind, and opens its description on a
 * tap. `Init` looks up the skill's row and keeps it in `skill_`, which the frame and the later tap
 * read. The level shade has to be asked for after `Init`, which hides it.
 */
#include "heroes/views/skill_views.h"

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "heroes/card_hooks.h"
#include "heroes/model/hero_state.h"
#include "tables/rows.h"
#include "ui/text/sprite_gray.h"
#include "ui/widgets/buttons/leads_somewhere.h"

namespace legions {

LEGIONS_COMPONENT(UIHeroSkill);

void UIHeroSkill::describe(Fields& f) {
    f.field("border", border_);
    f.field("icon", icon_);
    f.field("kind", type_);
    f.field("levelShadow", levelShadow_);
    f.field("info", info_);
    f.field("empty", empty_);
    f.method("OnPointerClick", &UIHeroSkill::OnPointerClick);
}

void UIHeroSkill::Init(uint32_t skillId, bool isActive, uint8_t level) {
    skill_ = g_hero_skill_k.find(skillId);
    level_ = level;
    isActive_ = isActive;
    info_->setActive(skill_ != nullptr);
    empty_->setActive(skill_ == nullptr);
    tapIfItLeads(node(), skill_ && CardHooks::openSkillDesc);
    // All that follows reads the row, so id 0 or an unknown id stops here with the empty place
    // showing.
    if (!skill_) return;
    showFrame(HeroState::isMonsterSkill(skillId));
    icon_->setSprite(Sprite::named(skill_->icon));
    levelShadow_->setActive(false);
}

void UIHeroSkill::showFrame(bool monster) {
    const std::string grade = monster ? "monster" : std::to_string(skill_->rarity);
    const char* use = skill_->is_passitively_skill ? "passivity" : "active";
    // A passive skill of rarity 4 gets `general_icon_passivity_4`; a monster's has `monster` in
    // place of the 4.
    type_->setSprite(Sprite::named(fmt::format("general_icon_{}_{}", use, grade)));

    const E_g_hero_skill_classify_of_passitively beast{skill_->skill_classify};
    // Only the four beasts have frames of their own.
    if (const auto frame = Sprite::find(monster ? "itm_" + enumName(beast) + "_frame" : "border_" + grade))
        border_->setSprite(frame);
}

void UIHeroSkill::SetIconGray(bool gray) {
    for (const Ref<Image>& picture : {border_, icon_, type_}) SpriteGray::SetGray(*picture, gray);
}

void UIHeroSkill::ShowLevelShadow(bool show, int current, int max) {
    levelShadow_->setActive(show);
    // With 3 of 10 levels reached the fill is 1 - 0.3 = 0.7. A `max` of 0 counts as 1, which
    // avoids a division by zero.
    const float reached = static_cast<float>(current) / static_cast<float>(std::max(max, 1));
    levelShadow_->setFillAmount(current > max ? 1 : 1 - reached);
}

void UIHeroSkill::OnPointerClick() {
    if (skill_) CardHooks::openSkillDesc(skill_->id, std::max<uint8_t>(level_, 1), isActive_);
}

}  // namespace legions
