/*
 * Shows one genius of a hero with its name, its attribute and a tip on when it opens. `Initialize`
 * compares the genius with the hero's stage to choose one of three looks, `show` applies that
 * look's backdrop, styles and colours, and the attribute is filled in last.
 */
#include "heroes/views/ui_hero_genius_cell.h"

#include "heroes/attrs/ui_battle_attr_cell.h"
#include "tables/rows.h"
#include "ui/text/colorful_text.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroGeniusCell);

void UI_HeroGeniusCell::describe(Fields& f) {
    f.field("NotOwnedBg", notOwnedBg_);
    f.field("NextBreakBg", nextBreakBg_);
    f.field("OwnedBg", ownedBg_);
    f.field("GeniusName", name_);
    f.field("Attr", attr_);
    f.field("UnlockTip", tip_);
    f.field("NotOwnedNameStyle", nameStyles_[0]);
    f.field("NextBreakNameStyle", nameStyles_[1]);
    f.field("OwnedNameStyle", nameStyles_[2]);
    f.field("NotOwnedValueStyle", valueStyles_[0]);
    f.field("NextBreakValueStyle", valueStyles_[1]);
    f.field("OwnedValueStyle", valueStyles_[2]);
    f.field("NotOwnedAttrFrom", attrFrom_[0]);
    f.field("NotOwnedAttrTo", attrTo_[0]);
    f.field("NextBreakAttrFrom", attrFrom_[1]);
    f.field("NextBreakAttrTo", attrTo_[1]);
    f.field("OwnedAttrFrom", attrFrom_[2]);
    f.field("OwnedAttrTo", attrTo_[2]);
}

void UI_HeroGeniusCell::Initialize(const HeroState& hero, const HeroState::Genius& genius) {
    const g_hero_genius_template& stat = *genius.GeniusStat;
    name_->setTranslateText(stat.name);
    // The row of the stage after the hero's own: at stage 2 it is that of stage 3. If that row
    // grants this genius, the tip names stage 3; without such a row, a genius not yet owned falls
    // through to the plain closed text.
    const g_hero_genius* next = g_hero_genius_k.find(hero.hero_id(), hero.stage() + 1);
    if (genius.IsHave()) {
        tip_->node().setActive(false);
        show(Look::Owned);
    } else if (next && next->genius_id == stat.id) {
        tip_->node().setActive(true);
        tip_->format("ui_herogenius_unlockTips", static_cast<int>(next->stage));
        show(Look::NextBreak);
    } else {
        tip_->node().setActive(true);
        tip_->setTranslateText("ui_com_notOpen");
        show(Look::NotOwned);
    }
    attr_->ImbueInit(E_g_battle_prop{stat.prop_type1}, stat.prop_value1, true, true, hero.atkType(), false);
}

/// The look's backdrop shows; the other two keep theirs, as the template sets them.
void UI_HeroGeniusCell::show(Look look) {
    // The look's number is the index into the style and colour arrays, so the order of `Look` must
    // match the one in `describe`: 0 not owned, 1 next break, 2 owned.
    const int index = static_cast<int>(look);
    (look == Look::Owned ? ownedBg_ : look == Look::NextBreak ? nextBreakBg_ : notOwnedBg_)->setActive(true);
    // A look may come without a name style; name and tip then keep the one they have.
    if (const auto& style = nameStyles_[index]) {
        name_->setStyle(style);
        tip_->setStyle(style);
    }
    attr_->SetImbueStyle(valueStyles_[index]);
    // Before the attribute's name is set, which draws its glyphs in these colours.
    if (const Ref<ColorfulText> gradient = attr_->node().findDown<ColorfulText>()) {
        gradient->setStartColor(attrFrom_[index]);
        gradient->setEndColor(attrTo_[index]);
    }
}

}  // namespace legions
