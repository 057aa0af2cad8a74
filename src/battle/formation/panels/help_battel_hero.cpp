/*
 * Shows one hero of the public pool as a block with icon, soldier type and name. Init builds a
 * hero state from the table row and fills the block from it; the same state is kept for the detail
 * window that showDetails opens, so Init has to come first.
 */
#include "battle/formation/panels/help_battel_hero.h"

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "heroes/model/hero_state.h"
#include "heroes/model/hero_util.h"
#include "heroes/windows/hero_show_data.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

cs_hero_passively_skill mastered(uint32_t skillId) {
    return {skillId, HeroUtil::GetSkillMaxLevel(skillId)};
}

// The state is made from the row alone: the hero's highest stage, its four skills each at their
// highest level, and the row's soldier type.
HeroPtr atItsBest(const g_pvp_publicHeros& row) {
    return std::make_shared<HeroState>(
        HeroState::BareValues{.heroId = row.hero_id,
                              .stage = HeroUtil::GetHeroMaxStage(row.hero_id),
                              .passivelySkills = {mastered(row.skill1_id), mastered(row.skill2_id),
                                                  mastered(row.skill3_id), mastered(row.skill4_id)},
                              .chooes_soldier = row.soldier_type});
}

}  // namespace

LEGIONS_COMPONENT(HelpBattelHero);

void HelpBattelHero::describe(Fields& f) {
    f.field("heroIcon", icon_);
    f.field("Type", type_);
    f.field("Name", name_);
    f.method("showDetails", &HelpBattelHero::showDetails);
}

void HelpBattelHero::Init(const g_pvp_publicHeros& row) {
    // The state has to exist before the lines below, which read icon, soldier type and name from
    // it.
    hero_ = atItsBest(row);
    icon_->setSprite(Sprite::named(hero_->heroStat().icon));
    type_->setSprite(Sprite::named(HeroUtil::GetHeroSoldierIcon(*hero_)));
    name_->setText(hero_->heroStat().name1);
}

void HelpBattelHero::showDetails() {
    UIWindowMgr::open("UI_DrawCardHeroInfo", DrawCardHeroInfoParam(hero_, false));
}

}  // namespace legions
