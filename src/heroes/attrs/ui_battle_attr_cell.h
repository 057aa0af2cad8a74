#pragma once

#include "engine/object/component.h"
#include "tables/enums.h"
#include "tables/rows_fwd.h"

namespace legions {

class UIText;
struct UITextStyle;

/// One battle property as a row: its name, its value and, where a window compares, its increase.
/// `<UI_BattleAttrCell/>`; every part but the increase label may be left out.
class UI_BattleAttrCell final : public Component {
public:
    void Initialize(E_g_battle_prop property, float value, E_g_hero_atk_type attackType);
    void Initialize(E_g_battle_prop property, float value, float value2, E_g_hero_atk_type attackType);

    void SetAttrName(E_g_battle_prop property, E_g_hero_atk_type attackType);
    void SetValue(float value);
    void SetValue2(float value);

    /// Gives the row a property and shows an increase formatted as that property.
    void ImbueInit(E_g_battle_prop property, float increase, bool withPlus, bool checkZero,
                   E_g_hero_atk_type attackType, bool showUp);
    /// Formatted as the row's own property; a row without one shows nothing.
    void ImbueInitType(float increase, bool withPlus, bool checkZero, bool showUp);
    /// Formatted as `customType`; the row's value stays.
    void ImbueCustomType(E_g_battle_prop customType, float increase, bool withPlus, bool checkZero, bool showUp);
    /// A zero or negative increase hides the panel when `checkZero` is on.
    void Imbue(float increase, bool isPercent, bool withPlus, bool checkZero, bool showUp);

    /// Green when `compareValue` is below the row's value, red above, white when equal.
    void CompareValue(float compareValue, bool onIncreaseLabel);

    /// The look of the increase, for cells that show a state by it.
    void SetImbueStyle(const std::shared_ptr<UITextStyle>& style);

    static std::string GetPlusText(float value, const std::string& text, bool withPlus);

    E_g_battle_prop type() const { return type_; }
    float value() const { return value_; }
    /// The increase's panel, else its label's node, else null.
    Node* ImbuePanel() const;

    void describe(Fields& f) override;

private:
    Ref<UIText> attrName_, valueText_, valueText2_, imbueValue_;
    Ref<Node> imbuePne_, imbueUp_;
    std::shared_ptr<UITextStyle> styleRed_, styleGreen_, styleWhite_;
    E_g_battle_prop type_{};
    float value_ = 0;
};

/// A property's value as rows show it: a fraction as a percentage with up to two decimals, else cut to a whole number.
std::string FormatBattleAttrValue(E_g_battle_prop property, float value);
bool IsPercentProp(E_g_battle_prop property);

}  // namespace legions
