#pragma once

#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/routines/routine.h"
#include "growth/gear/ui_hero_equip_educate_base.h"
#include "tables/rules/property_map.h"

namespace legions {

class Animator;
class Image;
class UIText;
class UI_BattleAttrCell;
struct UITextStyle;
struct cs_hero_equip_cultivate_single_result;

/// One of the four cultivated properties: its saved value against its ceiling, as a bar coloured by the unsaved change.
class UI_HeroEquipEducate_Cultivate_AttrCell final : public Component {
public:
    void describe(Fields& f) override;
    void Initialize(E_g_battle_prop property);
    void SetInfo(float current, float most);
    /// By the sign of the change: 1, 0 or -1; any other value changes nothing.
    void SetSliderColor(int change);
    void Shine();

private:
    Ref<UIText> AttrName, CurrentAttr, MaxAttr;
    Ref<Image> Slider;
    Ref<Node> FullIcon;
    Ref<Animator> ShineAnim;
    Color AttrNormalColor{1, 1, 1, 1}, AttrReduceColor{1, 0.3f, 0.3f, 1}, AttrAddColor{0.4f, 0.9f, 0.4f, 1};
};

/// The saved values of the piece's four cultivated properties and their ceilings.
class UI_HeroEquipEducate_Cultivate_Attr final : public UI_HeroEquipEducate_Base {
public:
    void describe(Fields& f) override;
    void SetInfo();
    void ForceUpdate() { SetInfo(); }
    void RefreshColorState();
    /// Lights the rows that the roll just saved had changed.
    void ShineAll();

private:
    void Appear() override;
    const std::vector<Ref<UI_HeroEquipEducate_Cultivate_AttrCell>>& Cells();

    Ref<Node> Container;
    Ref<UI_HeroEquipEducate_Cultivate_AttrCell> AttrCell;
    std::vector<Ref<UI_HeroEquipEducate_Cultivate_AttrCell>> cells_;
};

/// One unsaved change.
class UI_HeroEquipEducate_Cultivate_AttrChangeCell final : public Component {
public:
    void describe(Fields& f) override;
    void Initialize(E_g_battle_prop property, E_g_hero_atk_type attackType);
    void SetValue(float value);

private:
    Ref<UI_BattleAttrCell> AttrCell;
};

/// The unsaved changes of the piece's cultivation.
class UI_HeroEquipEducate_Cultivate_AttrChange final : public UI_HeroEquipEducate_Base {
public:
    void describe(Fields& f) override;
    void ForceUpdate();
    void ForceUpdateToZero();
    void PlayEffect();

private:
    void Appear() override;
    void SetValue(const PropertyMap& values);

    Ref<Node> Container;
    Ref<UI_HeroEquipEducate_Cultivate_AttrChangeCell> AttrCell;
    Ref<Animator> Effect;
    std::vector<Ref<UI_HeroEquipEducate_Cultivate_AttrChangeCell>> cells_;
};

/// One roll of several: its number, its four changes, and whether the server kept it.
class UI_HeroEquipEducate_Cultivate_AttrRollCell final : public Component {
public:
    void describe(Fields& f) override;
    void Initialize(int number, const cs_hero_equip_cultivate_single_result& result, E_g_hero_atk_type attackType);

private:
    void CreateAttrCells(const cs_hero_equip_cultivate_single_result& result);
    void CreateAttrCell(E_g_battle_prop property, float value);

    Ref<UIText> IndexText;
    Ref<Node> AttrContainer, Save, UnSave;
    Ref<UI_BattleAttrCell> AttrCell;
    std::shared_ptr<UITextStyle> AttrNameStyleNormal, AttrNameStyleRed, AttrNameStyleGreen;
    std::vector<Ref<UI_BattleAttrCell>> rows_;
    size_t nextRow_ = 0;
    E_g_hero_atk_type attackType_{};
};

/// The rolls of a cultivation of several, one after another; a touch shows the rest at once.
class UI_HeroEquipEducate_Cultivate_AttrRoll final : public Component {
public:
    void describe(Fields& f) override;
    void StartRoll(const std::vector<cs_hero_equip_cultivate_single_result>& results, std::function<void()> done,
                   E_g_hero_atk_type attackType);
    void RollToEnd() { skip_ = true; }
    void OnButtonOK();

private:
    Routine Roll(std::vector<cs_hero_equip_cultivate_single_result> results, std::function<void()> done);

    Ref<Node> BottomPne, Block, Container;
    Ref<UI_HeroEquipEducate_Cultivate_AttrRollCell> RollCell;
    float GapTime = 0.1f;
    std::vector<Ref<UI_HeroEquipEducate_Cultivate_AttrRollCell>> rows_;
    bool skip_ = false;
    E_g_hero_atk_type attackType_{};
    RoutineHandle rolling_;
};

}  // namespace legions
