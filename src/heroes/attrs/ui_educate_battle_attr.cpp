/*
 * Fills rows that compare a property before and after a step, and keeps those rows for reuse. A
 * row first stores how its numbers are formatted, then writes them through UpdateValue or
 * UpdateMaxValue, so a row can move between the two states. The container copies its template on
 * demand into two separate pools, one keyed by property and one by position; HideAll and the
 * reshowing in at concern the second only.
 */
#include "heroes/attrs/ui_educate_battle_attr.h"

#include "base/text/number_format.h"
#include "core/text/display_names.h"
#include "heroes/attrs/ui_battle_attr_cell.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/util/object_util.h"

namespace legions {

LEGIONS_COMPONENT(UI_EducateBattleAttrCell);
LEGIONS_COMPONENT(UI_EducateBattleAttrContainer);

void UI_EducateBattleAttrCell::describe(Fields& f) {
    f.field("AttrName", attrName_);
    f.field("CurValue", curValue_);
    f.field("NextValue", nextValue_);
    f.optional("DiffValue", diffValue_);
}

void UI_EducateBattleAttrCell::Initialize(E_g_battle_prop property, E_g_hero_atk_type attackType, uint8_t decimals) {
    attrId_ = property;
    atkType_ = attackType;
    decimals_ = decimals;
    // Kept for format, which reads the percentage flag from it each time a number is written.
    propRow_ = g_battle_prop_k.find(property);
    attrName_->setTranslateText(StringUtil::BattleAttrNameKey(property, attackType));
}

void UI_EducateBattleAttrCell::Initialize(E_g_battle_prop property, E_g_hero_atk_type attackType, uint8_t decimals,
                                          float current, float next) {
    Initialize(property, attackType, decimals);
    UpdateValue(current, next);
}

void UI_EducateBattleAttrCell::Initialize(const std::string& label, uint8_t current, uint8_t next) {
    attrId_ = {};
    decimals_ = 0;
    // Clearing the table row and the decimals makes format print a plain whole number, even if
    // this row showed a percentage before.
    propRow_ = nullptr;
    // Turned off before the text is set, since a reused row may still translate its name from a
    // property key.
    attrName_->setTranslate(false);
    attrName_->setText(label);
    UpdateValue(current, next);
}

void UI_EducateBattleAttrCell::InitMax(E_g_battle_prop property, E_g_hero_atk_type attackType, uint8_t decimals,
                                       float current) {
    Initialize(property, attackType, decimals);
    UpdateMaxValue(current);
}

void UI_EducateBattleAttrCell::InitMax(const std::string& label, uint8_t current) {
    // Writes the same number on both sides, so no difference shows; UpdateMaxValue then replaces
    // the right column with the full mark.
    Initialize(label, current, current);
    UpdateMaxValue(current);
}

std::string UI_EducateBattleAttrCell::format(float value) const {
    const std::string pattern = decimals_ == 0 ? "0" : "0." + std::string(decimals_, '#');
    if (propRow_ && propRow_->is_percent) return formatFloat(value * 100, pattern) + "%";
    return formatFloat(value, pattern);
}

void UI_EducateBattleAttrCell::UpdateValue(float current, float next) {
    curValue_->setText(format(current));
    // Undoes the translated text that UpdateMaxValue may have left in this label.
    nextValue_->setTranslate(false);
    nextValue_->setText(format(next));
    if (!diffValue_) return;
    const float difference = next - current;
    // From 100 to 110 the label shows 10; an equal or lower next value hides it.
    diffValue_->node().setActive(difference > 0);
    if (difference > 0) diffValue_->setText(format(difference));
}

void UI_EducateBattleAttrCell::UpdateMaxValue(float current) {
    curValue_->setText(format(current));
    nextValue_->setTranslateText("ui_attrvalue_fulltips");
    if (diffValue_) diffValue_->node().setActive(false);
}

void UI_EducateBattleAttrContainer::describe(Fields& f) {
    f.field("AttrCell", attrCell_);
}

UI_EducateBattleAttrCell& UI_EducateBattleAttrContainer::copy() {
    return ObjectUtil::CopyToCurrent(node(), *attrCell_);
}

UI_EducateBattleAttrCell& UI_EducateBattleAttrContainer::operator[](E_g_battle_prop property) {
    // A new property inserts an empty reference, which the next line fills. Since byKey_ is a map,
    // the reference stays valid while other properties are added.
    Ref<UI_EducateBattleAttrCell>& row = byKey_[property];
    if (!row) row = copy();
    return *row;
}

UI_EducateBattleAttrCell& UI_EducateBattleAttrContainer::at(size_t position) {
    if (position < byIndex_.size() && byIndex_[position]) {
        // HideAll may have hidden this row, so it is switched on again before the caller refills
        // it.
        byIndex_[position]->node().setActive(true);
        return *byIndex_[position];
    }
    UI_EducateBattleAttrCell& row = copy();
    // Appends whatever the number asked for: with three rows, at(3) makes the fourth, and so would
    // at(7). Callers therefore count up from 0 without gaps.
    byIndex_.push_back(row);
    return row;
}

// Hidden rows stay in the pool, so the next pass over the positions reuses them instead of copying
// the template again.
void UI_EducateBattleAttrContainer::HideAll() {
    for (auto& row : byIndex_) {
        if (row) row->node().setActive(false);
    }
}

}  // namespace legions
