/*
 * Fills two banners, one for a cast skill and one for a routed hero, and puts them on show. Each
 * `show` switches its node off, sets the contents and switches it on again; the node then stays
 * active until `end` is called by the name registered in `describe`.
 */
#include "battle/interface/tips/battle_banners.h"

#include "battle/interface/tools/battle_ui_tools.h"
#include "engine/ui/canvas/image.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(BattleUITips_HeroSkill);
LEGIONS_COMPONENT(BattleUITips_Jikui);

void BattleUITips_HeroSkill::describe(Fields& f) {
    f.field("m_Icon1", m_Icon1_);
    f.field("m_Icon2", m_Icon2_);
    f.field("m_SkillText", m_SkillText_);
    f.field("m_HeroName", m_HeroName_);
    f.method("end", &BattleUITips_HeroSkill::end);
}

void BattleUITips_HeroSkill::show(std::shared_ptr<Sprite> portrait, const std::string& skillName,
                                  const std::string& heroName) {
    // Without this step a banner still on show would just stay active, and its animation would not
    // begin again.
    setActive(false);
    // A null portrait is replaced from `BattleUITools`, so that component must exist by then.
    if (!portrait) portrait = BattleUITools::inst()->m_SpriteNullHero;
    m_Icon1_->setSprite(portrait);
    m_Icon2_->setSprite(portrait);
    m_SkillText_->setText(skillName);
    m_HeroName_->setText(heroName);
    setActive(true);
}

void BattleUITips_Jikui::describe(Fields& f) {
    f.field("m_Icon1", m_Icon1_);
    f.field("m_Icon2", m_Icon2_);
    f.method("end", &BattleUITips_Jikui::end);
}

void BattleUITips_Jikui::show(const std::shared_ptr<Texture>& portrait) {
    setActive(false);
    m_Icon1_->setTexture(portrait);
    m_Icon2_->setTexture(portrait);
    setActive(true);
}

}  // namespace legions
