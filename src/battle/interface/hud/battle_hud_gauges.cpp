/*
 * Sizes and colours the gauges of a legion's bar and runs the trail that follows its health. The
 * health gauge jumps to its new width at once, while the trail stays behind until startTrail()
 * lets it shrink or finishTrail() closes the gap. Fractions are expected between 0 and 1.
 */
#include "battle/interface/hud/battle_hud_gauges.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

// With a length of 80, a fraction of 0.25 gives a height of 20 and a colour a quarter of the way
// from `empty` to `full`.
void fillUpright(Image& gauge, float length, Color empty, Color full, float fraction) {
    gauge.rect().setHeight(length * fraction);
    gauge.setColor(mix(empty, full, fraction));
}

}  // namespace

LEGIONS_COMPONENT(BattleHUDGauges);

void BattleHUDGauges::describe(Fields& f) {
    f.field("m_Hero_Name", m_Hero_Name);
    f.field("SoldierType", SoldierType);
    f.field("m_Hp", m_Hp);
    f.field("m_HPEffect", m_HPEffect);
    f.field("m_Fury", m_Fury);
    f.field("m_FuryBg", m_FuryBg_);
    f.field("m_Tenacity", m_Tenacity);
    f.field("length", length_);
    f.field("m_Color_fury_orange", m_Color_fury_orange_);
    f.field("m_Color_fury_yellow", m_Color_fury_yellow_);
    f.field("m_Color_tenacity_start", m_Color_tenacity_start_);
    f.field("m_Color_tenacity_end", m_Color_tenacity_end_);
}

void BattleHUDGauges::setHealth(float fraction) {
    m_Hp->rect().setWidth(length_ * fraction);
    // The first value also sets the trail, so that a legion that starts wounded shows no false
    // loss.
    if (std::exchange(isFirstUpdateHP_, false)) m_HPEffect->setWidth(length_ * fraction);
}

void BattleHUDGauges::setFury(float fraction) {
    fillUpright(*m_Fury, length_, m_Color_fury_orange_, m_Color_fury_yellow_, fraction);
}

void BattleHUDGauges::setTenacity(float fraction) {
    fillUpright(*m_Tenacity, length_, m_Color_tenacity_start_, m_Color_tenacity_end_, fraction);
}

void BattleHUDGauges::showFury(bool isShown) {
    m_Fury->setActive(isShown);
    m_FuryBg_->setActive(isShown);
}

void BattleHUDGauges::startTrail() {
    // Owned by the component rather than started on it: the gauges may be hidden meanwhile.
    if (!doHpEffect_) doHpEffect_ = startRoutine(*this, doHpEffect());
}

// Waits half a second, then takes one unit off per frame. The max() stops it exactly at the
// health's width, so the comparison can end the loop: from 50 to 47.5 it goes 49, 48, 47.5. If
// health has grown past the trail, the trail jumps up to it in one step.
Routine BattleHUDGauges::doHpEffect() {
    co_await seconds(0.5);
    while (m_HPEffect->width() != m_Hp->rect().width()) {
        m_HPEffect->setWidth(std::max(m_HPEffect->width() - 1, m_Hp->rect().width()));
        co_await nextFrame();
    }
}

void BattleHUDGauges::finishTrail() {
    // Stopped first, or the routine and the tween would both be changing the trail's width.
    doHpEffect_.stop();
    tweenSize(*m_HPEffect, m_Hp->rect().size(), 0.3f);
}

}  // namespace legions
