#pragma once

#include <map>
#include <vector>

#include "engine/object/component.h"
#include "tables/enums.h"
#include "tables/rows_fwd.h"

namespace legions {

class UIText;

/// A three-column row of the education pages: a property now, after the step, and what the step adds; or, at the
/// property's maximum, the value with the full mark. `<UI_EducateBattleAttrCell/>`.
class UI_EducateBattleAttrCell final : public Component {
public:
    void Initialize(E_g_battle_prop property, E_g_hero_atk_type attackType, uint8_t decimals);
    void Initialize(E_g_battle_prop property, E_g_hero_atk_type attackType, uint8_t decimals, float current,
                    float next);
    /// A row with a name of its own and two small whole numbers.
    void Initialize(const std::string& label, uint8_t current, uint8_t next);
    void InitMax(E_g_battle_prop property, E_g_hero_atk_type attackType, uint8_t decimals, float current);
    void InitMax(const std::string& label, uint8_t current);

    /// The difference shows only when the step adds something.
    void UpdateValue(float current, float next);
    void UpdateMaxValue(float current);

    void describe(Fields& f) override;

private:
    std::string format(float value) const;

    Ref<UIText> attrName_, curValue_, nextValue_, diffValue_;
    E_g_battle_prop attrId_{};
    E_g_hero_atk_type atkType_{};
    uint8_t decimals_ = 0;
    const g_battle_prop* propRow_ = nullptr;
};

/// The pool of education rows: the container is their parent, `AttrCell` the template.
class UI_EducateBattleAttrContainer final : public Component {
public:
    /// Made on first use and then returned as it is.
    UI_EducateBattleAttrCell& operator[](E_g_battle_prop property);
    /// Shown; positions are asked for in order, and one past the end is appended.
    UI_EducateBattleAttrCell& at(size_t position);
    /// Hides the rows by position.
    void HideAll();

    void describe(Fields& f) override;

private:
    UI_EducateBattleAttrCell& copy();

    Ref<UI_EducateBattleAttrCell> attrCell_;
    std::map<E_g_battle_prop, Ref<UI_EducateBattleAttrCell>> byKey_;
    std::vector<Ref<UI_EducateBattleAttrCell>> byIndex_;
};

}  // namespace legions
