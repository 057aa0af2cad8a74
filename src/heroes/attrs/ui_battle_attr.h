#pragma once

#include <map>
#include <vector>

#include "heroes/heroes_fwd.h"
#include "tables/rules/property_map.h"
#include "ui/windows/event_behaviour.h"

namespace legions {

class ProfessionState;
class UI_BattleAttrCell;

/// The kinds of property list that growth windows show, each with its rows and its comparison.
LEGIONS_ENUM(BattleAttrType, uint8_t, HeroStat = 0, HeroUpgrade = 1, HeroBreak = 2, EquipMeatery = 3, InlayUpgrade = 4,
             TroopsUpgrade = 5, TroopsBreak = 6, TreasureUpgrade = 7, TreasureBreak = 8, CurCorpsEducate = 9,
             NextCorpsEducate = 10);

/// A hero's battle properties as a column of rows, with increases where a window compares two states.
/// `<UI_BattleAttr/>`: a template row `AttrCell` and the `Container` that stacks the copies. Rows are made once per
/// property and reused; a caller that shows another list calls `HideAll` first.
class UI_BattleAttr final : public EventBehaviour {
public:
    /// With `listen`, the rows follow the hero's changes while the panel is shown.
    void Initialize(HeroPtr hero, BattleAttrType kind, bool listen = false);
    /// The profession kinds only.
    void Initialize(const ProfessionState& profession, BattleAttrType kind);
    void InitializeByCustom(const std::vector<E_g_battle_prop>& properties, const std::vector<float>& values,
                            E_g_hero_atk_type attackType);
    void ImbueByCustom(const HeroState& current, const HeroState& previous);

    void InitByHeroBreach(const HeroState& hero);
    void InitByNextHeroBreach(const HeroState& hero, uint8_t targetStage);
    void InitByHeroEquip(HeroPtr hero);

    /// The comparisons of the kinds, each from the state after to the state before.
    void ImbueHeroPropUpdate(const HeroState& current, const HeroState& previous);
    void ImbuHeroBreak(const HeroState& current, const HeroState& previous);
    void ImbueEquipMastery(const HeroState& current, const HeroState& previous);
    void ImbueInlayUpgrade(const HeroState& current, const HeroState& previous);
    void ImbueTroopsUpgrade(const HeroState& current, const HeroState& previous);
    void ImbueTroopsBreak(const HeroState& current, const HeroState& previous);
    void ImbueTreasureUpgrade(const HeroState& current, const HeroState& previous);
    void ImbueTreasureBreak(const HeroState& current, const HeroState& previous);

    /// Shows the row of `property` last of the rows, making it on first use.
    UI_BattleAttrCell& CreateAttr(E_g_battle_prop property, float value, E_g_hero_atk_type attackType);
    /// The value from the hero's properties, with attack type 0.
    UI_BattleAttrCell& CreateAttr(E_g_battle_prop property);
    UI_BattleAttrCell& CreateAttr(E_g_battle_prop property, float value, float value2, E_g_hero_atk_type attackType);
    void UpdateAttr(E_g_battle_prop property, float value);
    /// `customType`, when given, decides the format in place of the row's own property.
    void Imbue(E_g_battle_prop property, float increase, bool withPlus, E_g_battle_prop customType = {},
               bool showUp = false);
    void HideAll();
    void OnHeroPropertyUpdate();

    /// The row of a property shown before, else null.
    UI_BattleAttrCell* cell(E_g_battle_prop property) const;
    const std::vector<E_g_battle_prop>& CustomProps() const { return customProps_; }

    void describe(Fields& f) override;

protected:
    void Appear() override;

private:
    E_g_hero_atk_type atkType() const;
    void showRows(const std::vector<E_g_battle_prop>& properties);
    void imbueDifferences(const std::vector<E_g_battle_prop>& properties, const PropertyMap& current,
                          const PropertyMap& previous);
    void imbueStatPercents();

    Ref<UI_BattleAttrCell> attrCell_;
    Ref<Node> container_;
    std::map<E_g_battle_prop, Ref<UI_BattleAttrCell>> cells_;
    HeroPtr hero_;
    PropertyMap attrs_;
    std::vector<E_g_battle_prop> customProps_;
    BattleAttrType kind_ = BattleAttrType::HeroStat;
    bool listen_ = false;
};

}  // namespace legions
