/*
 * Wraps a small card with bars for the health and fury its hero has left, a mark of death, and a
 * damage counter that stays hidden until DoShow runs. Both forms of Initialize end in the longer
 * one, which takes the raw values as arguments.
 */
#include "heroes/cards/ui_hero_small_card_expedition.h"

#include "engine/ui/canvas/image.h"
#include "heroes/model/hero_state.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroSmallCard_Expedition);

namespace {

// Raw values count 4096 to the unit.
constexpr float fixedOne = 4096;
constexpr float fullFury = 100;
constexpr float countingSeconds = 0.8f;

}  // namespace

void UI_HeroSmallCard_Expedition::describe(Fields& f) {
    f.field("Card", card_);
    f.field("Death", death_);
    f.field("m_hp", hp_);
    f.field("m_fury", fury_);
    f.field("m_damageObj", damageObj_);
    f.field("m_damageValue", damageValue_);
}

void UI_HeroSmallCard_Expedition::Initialize(const HeroPtr& hero, HeroAction click, SmallCardLook look) {
    Initialize(hero, hero->remainHp(), hero->remainFury(), std::move(click), look);
}

void UI_HeroSmallCard_Expedition::Initialize(const HeroPtr& hero, int64_t remainHp, int64_t remainFury,
                                             HeroAction click, SmallCardLook look) {
    damageObj_->setActive(false);
    // With a maximum of 1000, a raw 2048000 divided by 4096000 fills half the bar. The maximum
    // itself is in whole units.
    hp_->setFillAmount(static_cast<float>(remainHp) / (hero->heroHPMax() * fixedOne));
    fury_->setFillAmount(static_cast<float>(remainFury) / (fullFury * fixedOne));
    fury_->setActive(remainFury != 0);
    // Compared raw, so a hero with 1 left of 4096 still counts as alive.
    death_->setActive(remainHp < 1);
    card_->Initialize(hero, std::move(click), look);
}

Tween UI_HeroSmallCard_Expedition::DoShow(uint32_t damage) {
    damageObj_->setActive(true);
    // Written at once, so that no earlier figure shows before the tween's first step.
    damageValue_->setText(0);
    return tweenValue(*this, uint32_t{0}, damage, countingSeconds, [this](uint32_t n) { damageValue_->setText(n); });
}

}  // namespace legions
