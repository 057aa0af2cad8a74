#pragma once

#include "engine/object/component.h"
#include "heroes/heroes_fwd.h"
#include "modes/trace/source_trace_data.h"
#include "tables/rules/property_map.h"

namespace legions {

class MagicItemState;
class UIItem;
class UIText;
class UI_BattleAttr;
class UI_HeroEquipSuitDesc;

/// One piece as every gear window shows it: its cell, its level lines, its stars, its properties, who wears it and
/// where more can be had. `<UI_HeroEquipmentInfo/>`; the parts marked optional may be left out of a use.
class UI_HeroEquipmentInfo final : public Component {
public:
    /// Hides the optional buttons and panels and every level line.
    void ResetInfo();

    void SetItemInfo(const EquipPtr& equip, bool showStars);
    void SetStarNum(const HeroEquipState& equip);
    void SetItemInfo(const TreasurePtr& treasure);
    void SetItemInfo(const MagicItemState& jade);
    /// Soldier equipment, by its item.
    void SetSoldierEquipInfo(uint16_t itemId);

    /// Hidden for 0, and for a piece that is not the player's own, whose wearer is none of the player's heroes.
    void SetEquiped(uint64_t heroGuid);
    /// One row a property, in the order of the properties.
    void SetAttr(const PropertyMap& properties, E_g_hero_atk_type attackType);
    void SetTrace(bool show, SourceTraceData trace);
    /// The recycling button is there only while recycling is.
    void ShowExplode(bool show);

    UI_HeroEquipSuitDesc* suitPanel() const { return SuitPanel.get(); }
    UI_BattleAttr& attrs() const { return *BattleAttr; }

    void describe(Fields& f) override;

private:
    void showLine(int index, const std::string& key, int value);
    void OnButtonTrace();
    void OnButtonExplode();

    Ref<UIItem> ItemInfo;
    Ref<UI_BattleAttr> BattleAttr;
    Ref<Node> TraceButton;
    Ref<UIText> EquipedHeroName;
    Ref<UI_HeroEquipSuitDesc> SuitPanel;
    Ref<Node> BtnExplode, BtnRebirth, BtnCompound, BtnGoGetMI;
    Ref<UIText> LevelDesc1, LevelValue1, LevelDesc2, LevelValue2, LevelDesc3, LevelValue3;
    Ref<Node> StarCell, StarsList;
    SourceTraceData trace_;
    Owner starWaiting_;
};

}  // namespace legions
