/*
 * Shows one legion as a row that switches between the damage it dealt and the damage it took. Both
 * figures are stored when the row is set up, so a switch needs neither the legion nor the field
 * again. The two views share one bar and one pair of texts, and the figure on show is kept for
 * sorting.
 */
#include "battle/results/statistics/battle_stopping_state_cell.h"

#include "base/math/rounding.h"
#include "battle/interface/tools/battle_ui_tools.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(BattleStopping_State_Cell);

void BattleStopping_State_Cell::describe(Fields& f) {
    f.field("m_bg", m_bg_);
    f.field("m_HeroIcon", m_HeroIcon_);
    f.field("m_HeroNameText", m_HeroNameText_);
    f.field("m_BgImage", m_BgImage_);
    f.field("m_BarImage", m_BarImage_);
    f.field("m_LeftBgSprite", m_LeftBgSprite_);
    f.field("m_RightBgSprite", m_RightBgSprite_);
    f.field("m_LeftBarSprite", m_LeftBarSprite_);
    f.field("m_RightBarSprite", m_RightBarSprite_);
    f.field("m_DfnBarSprite", m_DfnBarSprite_);
    f.field("m_DescText", m_DescText_);
    f.field("m_ValueText", m_ValueText_);
    f.field("m_KillNumDescText", m_KillNumDescText_);
    f.field("m_KillNumText", m_KillNumText_);
    f.field("m_DieDescText", m_DieDescText_);
}

int64_t BattleStopping_State_Cell::shown(float figure) {
    // The half is added before the conversion, so 12.6 goes in as 13.1.
    return toInteger<int64_t>(figure + 0.5f);
}

void BattleStopping_State_Cell::init(const BattleLegion& legion, bool isLeft, Share damage, Share hurt, int kills) {
    damage_ = damage;
    hurt_ = hurt;
    isLeft_ = isLeft;
    // Copied here because showHurt needs it later and the legion itself is not kept.
    isDead_ = legion.isDead();
    const std::uint16_t army = legion.isReinforcement() ? 0 : legion.player().info().legions_id;
    m_HeroIcon_->setSprite(BattleUITools::heroSprite(BattleUITools::GetHeroIcon(legion.info(), army)));
    // The hero's template must have a row in the table, as at() requires one.
    m_HeroNameText_->setText(StringUtil::ToLocal(g_hero_k.at(legion.info().template_id).name1));
    m_BgImage_->setSprite(isLeft ? m_LeftBgSprite_ : m_RightBgSprite_);
    m_KillNumText_->setText(kills);
    // Comes after the fields above, since it reads damage_ and isLeft_.
    showDamage();
}

// Sets every part that showHurt changes, and the reverse holds too, so the views can follow each
// other in any order. A part added to one has to be added to both.
void BattleStopping_State_Cell::showDamage() {
    m_BarImage_->setSprite(isLeft_ ? m_LeftBarSprite_ : m_RightBarSprite_);
    setInfo(damage_, "ui_battle_battleStopping_damages");
    m_bg_->setActive(true);
    m_KillNumDescText_->setActive(true);
    m_KillNumText_->setActive(true);
    m_DieDescText_->setActive(false);
}

void BattleStopping_State_Cell::showHurt() {
    m_BarImage_->setSprite(m_DfnBarSprite_);
    setInfo(hurt_, "ui_battle_battleStopping_hurts");
    // In this view the background and the death text appear only for a fallen legion.
    m_bg_->setActive(isDead_);
    m_KillNumDescText_->setActive(false);
    m_KillNumText_->setActive(false);
    m_DieDescText_->setActive(isDead_);
}

void BattleStopping_State_Cell::setInfo(Share share, const char* desc) {
    // Keeps the exact figure and not the rounded one, so 12.6 and 12.8 still sort apart.
    current_ = share.value;
    // A side that dealt or took nothing has a total of 0, and its bars stay empty instead of
    // dividing by it. A value of 300 out of 400 fills 0.75.
    m_BarImage_->setFillAmount(share.total == 0 ? 0 : share.value / share.total);
    m_DescText_->setText(desc);
    m_ValueText_->setText(shown(share.value));
}

}  // namespace legions
