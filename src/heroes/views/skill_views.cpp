#include "heroes/views/skill_views.h"

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "heroes/card_hooks.h"
#include "heroes/model/hero_state.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/text/sprite_gray.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(UIHeroSkill);
LEGIONS_COMPONENT(UI_HeroPassivelyCell);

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
    if (!skill_) return;
    showFrame(HeroState::isMonsterSkill(skillId));
    icon_->setSprite(Sprite::named(skill_->icon));
    levelShadow_->setActive(false);
}

void UIHeroSkill::showFrame(bool monster) {
    const std::string grade = monster ? "monster" : std::to_string(skill_->rarity);
    const char* use = skill_->is_passitively_skill ? "passivity" : "active";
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
    const float reached = static_cast<float>(current) / static_cast<float>(std::max(max, 1));
    levelShadow_->setFillAmount(current > max ? 1 : 1 - reached);
}

void UIHeroSkill::OnPointerClick() {
    if (skill_) CardHooks::openSkillDesc(skill_->id, std::max<uint8_t>(level_, 1), isActive_);
}

void UI_HeroPassivelyCell::describe(Fields& f) {
    f.field("SkillIcon", skillIcon_);
    f.field("SkillName", skillName_);
    f.field("LockDesc", lockDesc_);
    f.field("grade", grade_);
    f.field("Lock", lock_);
    f.field("Mask", mask_);
    f.field("BradeBg", gradeBg_);
}

void UI_HeroPassivelyCell::Initialize(HeroPtr hero, uint8_t slot) {
    TryClear();
    MarkBeReady();
    hero_ = std::move(hero);
    slot_ = slot;
    TryListen();
}

void UI_HeroPassivelyCell::Appear() {
    EventBehaviour::Appear();
    OnUpdate();
    listen(hero_->eventUpdate, &UI_HeroPassivelyCell::OnUpdate);
}

void UI_HeroPassivelyCell::OnUpdate() {
    const cs_hero_passively_skill& skill = hero_->getHeroPassivelySkill(slot_);
    const bool unlocked = hero_->isUnlockPassivelySlot(slot_);
    const bool skyEye = HeroState::is_sky_eye(slot_);
    const int skyEyeStage = TableUtil::GetGlobalVarInt(E_g_global_var::hero_skill_passively_unlock_4_need_hero_stage);
    const bool showsLock = skyEye ? hero_->stage() < skyEyeStage : !unlocked;
    mask_->setActive(!unlocked);
    lock_->setActive(showsLock);
    lockDesc_->setActive(showsLock);
    lockDesc_->format("ui_passively_skill_lockdesc", int{HeroState::GetPassivelySkillUnlockStage(slot_)});
    skillIcon_->Init(skill.skill_id, false, skill.skill_level);
    gradeBg_->setActive(skill.skill_id != 0);
    if (skill.skill_id == 0) {
        const char* closed = skyEye ? "ui_passively_skill_eye_empty" : "ui_noAcquisition";
        return skillName_->setText(unlocked ? "ui_passively_skill_empty" : closed);
    }
    grade_->setText(fmt::format("ui_skillgrade_{}", skill.skill_level));
    skillName_->setText(HeroState::heroSkillStat(skill.skill_id).name);
}

}  // namespace legions
