/*
 * Fills a plate with a skill's name, styled by its rarity, and ends it either through the owner's
 * callback or by destroying its node.
 */
#include "battle/interface/hud/battle_hud_legion_show_skill.h"

#include "battle/interface/hud/battle_hero_name_color_asset.h"
#include "engine/assets/assets.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(BattleHUDLegionShowSkill);

void BattleHUDLegionShowSkill::describe(Fields& f) {
    f.field("m_Text", m_Text_);
    f.required("m_Asset", m_Asset_);
}

void BattleHUDLegionShowSkill::Init(const g_hero_skill& skill) {
    // With a rarity outside 1 to 5 no style is set, so a reused plate keeps its last one.
    if (skill.rarity >= 1 && skill.rarity <= 5) m_Text_->setStyle(m_Asset_->getUITextStyle(skill.rarity));
    m_Text_->setTranslateText(skill.name);
}

void BattleHUDLegionShowSkill::End() {
    if (endCB) return endCB(*this);
    setActive(false);
    node().destroy();
}

}  // namespace legions
