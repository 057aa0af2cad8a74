/*
 * Turns one battle property and its number into the texts of a row. The setup calls store the
 * property first, because the formatting of the value and of the increase looks up whether that
 * property is a percentage. The increase calls meet in Imbue, which decides visibility, rounding
 * and the plus sign. CompareValue then colours a label against the number stored last. Parts bound
 * as optional are tested for null before use, so a layout may lack them.
 */
#include "heroes/attrs/ui_battle_attr_cell.h"

#include "base/math/rounding.h"
#include "base/text/enum_names.h"
#include "base/text/number_format.h"
#include "core/text/display_names.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(UI_BattleAttrCell);

void UI_BattleAttrCell::describe(Fields& f) {
    f.optional("AttrName", attrName_);
    f.optional("ValueText", valueText_);
    f.optional("ValueText2", valueText2_);
    f.optional("ImbuePne", imbuePne_);
    f.optional("ImbueValue", imbueValue_);
    f.optional("ImbueUp", imbueUp_);
    f.field("StyleRed", styleRed_);
    f.field("StyleGreen", styleGreen_);
    f.field("StyleWhite", styleWhite_);
}

// A property without a table row counts as a plain number, so it is formatted whole.
bool IsPercentProp(E_g_battle_prop property) {
    const g_battle_prop* row = g_battle_prop_k.find(property);
    return row && row->is_percent;
}

namespace {

// Table fractions are scaled here: 0.125 becomes "12.5%".
std::string percentText(float value) {
    return formatFloat(value * 100, "0.##") + "%";
}

}  // namespace

// Plain values are floored, so 99.9 reads "99", whereas increases are rounded to the nearest whole
// number in Imbue.
std::string FormatBattleAttrValue(E_g_battle_prop property, float value) {
    if (IsPercentProp(property)) return percentText(value);
    return std::to_string(floorToInt(value));
}

void UI_BattleAttrCell::Initialize(E_g_battle_prop property, float value, E_g_hero_atk_type attackType) {
    // Set before SetValue, which formats by type_; otherwise a reused row would format the new
    // value as its previous property.
    type_ = property;
    SetAttrName(property, attackType);
    SetValue(value);
}

void UI_BattleAttrCell::Initialize(E_g_battle_prop property, float value, float value2, E_g_hero_atk_type attackType) {
    Initialize(property, value, attackType);
    SetValue2(value2);
}

void UI_BattleAttrCell::SetAttrName(E_g_battle_prop property, E_g_hero_atk_type attackType) {
    if (!attrName_) return;
    attrName_->setTranslateText(StringUtil::BattleAttrNameKey(property, attackType));
}

void UI_BattleAttrCell::SetValue(float value) {
    value_ = value;
    if (valueText_) valueText_->setText(FormatBattleAttrValue(type_, value));
}

void UI_BattleAttrCell::SetValue2(float value) {
    value_ = value;
    if (valueText2_) valueText2_->setText(FormatBattleAttrValue(type_, value));
}

void UI_BattleAttrCell::ImbueInit(E_g_battle_prop property, float increase, bool withPlus, bool checkZero,
                                  E_g_hero_atk_type attackType, bool showUp) {
    type_ = property;
    SetAttrName(property, attackType);
    ImbueInitType(increase, withPlus, checkZero, showUp);
}

void UI_BattleAttrCell::ImbueInitType(float increase, bool withPlus, bool checkZero, bool showUp) {
    // A row without a property returns before its panel or stored value is touched.
    if (type_ == E_g_battle_prop{}) return;
    const bool percent = IsPercentProp(type_);
    // Rounded before it is stored, so that a later CompareValue works with the number on screen.
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    if (!percent) increase = roundHalfEven(increase);
    value_ = increase;
    Imbue(increase, percent, withPlus, checkZero, showUp);
}

// Neither type_ nor value_ changes here, so a later CompareValue still measures against the
// earlier value.
void UI_BattleAttrCell::ImbueCustomType(E_g_battle_prop customType, float increase, bool withPlus, bool checkZero,
                                        bool showUp) {
    Imbue(increase, IsPercentProp(customType), withPlus, checkZero, showUp);
}

Node* UI_BattleAttrCell::ImbuePanel() const {
    if (imbuePne_) return imbuePne_.get();
    if (imbueValue_) return &imbueValue_->node();
    return nullptr;
}

void UI_BattleAttrCell::Imbue(float increase, bool isPercent, bool withPlus, bool checkZero, bool showUp) {
    const bool shown = increase > 0 || !checkZero;
    if (Node* panel = ImbuePanel()) panel->setActive(shown);
    // Follows showUp alone, whether or not the increase itself is shown.
    if (imbueUp_) imbueUp_->setActive(showUp);
    // Rounding comes before GetPlusText, so a plain increase of 0.4 becomes 0 and gets no plus.
    if (!isPercent) increase = roundHalfEven(increase);
    if (!shown || !imbueValue_) return;
    const std::string text = isPercent ? percentText(increase) : std::to_string(roundToInt(increase));
    imbueValue_->setText(GetPlusText(increase, text, withPlus));
}

void UI_BattleAttrCell::SetImbueStyle(const std::shared_ptr<UITextStyle>& style) {
    if (imbueValue_ && style) imbueValue_->setStyle(style);
}

std::string UI_BattleAttrCell::GetPlusText(float value, const std::string& text, bool withPlus) {
    return withPlus && value > 0 ? "+" + text : text;
}

// With a stored value of 120, comparing 100 gives green and 150 gives red. A missing style leaves
// the label as it looks now.
void UI_BattleAttrCell::CompareValue(float compareValue, bool onIncreaseLabel) {
    const Ref<UIText>& label = onIncreaseLabel ? imbueValue_ : valueText_;
    if (!label) return;
    const auto& style = compareValue < value_ ? styleGreen_ : compareValue > value_ ? styleRed_ : styleWhite_;
    if (style) label->setStyle(style);
}

}  // namespace legions
