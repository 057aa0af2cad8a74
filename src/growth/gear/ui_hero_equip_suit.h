#pragma once

// The suit of a piece of equipment: its name, its members and one line for each bonus.

#include <vector>

#include "engine/math/color.h"
#include "engine/object/component.h"
#include "heroes/gear/hero_equip_state.h"

namespace legions {

class UIItem;
class UIText;
struct UITextStyle;

/// One bonus of a suit, and whether the hero wears enough of it.
class UI_HeroEquipSuitBuffCell final : public Component {
public:
    void Initialize(const HeroEquipState::BuffInfo& bonus, E_g_hero_atk_type attackType, bool active);
    void describe(Fields& f) override;

private:
    Ref<UIText> Desc, AttrName, AttrValue;
    std::shared_ptr<UITextStyle> StyleActive, StyleDeactive;
};

/// A suit's name in its rarity's colours, its members and its bonuses.
class UI_HeroEquipSuitDesc final : public Component {
public:
    struct SuitNameGradientColor {
        uint8_t Rarity = 0;
        Color Start, End;
        void describe(Fields& f);
    };

    /// With `showActivity`, only the bonuses that `activeCount` pieces reach are lit; otherwise all are.
    void Initialize(const HeroEquipState& equip, bool showActivity, int activeCount);
    /// The names of the members, two a line.
    static std::string GenerateSuitDesc(const HeroEquipState::SuitInfo& suit);

    void describe(Fields& f) override;

private:
    Ref<UIText> SuitName, SuitDesc;
    Ref<Node> BuffContainer;
    Ref<UI_HeroEquipSuitBuffCell> BuffCell;
    std::vector<SuitNameGradientColor> Colors;
};

/// A member of a suit, marked by whether the hero wears it.
class UI_HeroEquipSuitEquipCell final : public Component {
public:
    void Initialize(uint16_t equipId, bool worn);
    void describe(Fields& f) override;

private:
    Ref<UIItem> ItemCell;
    Ref<Node> EquipedEffect, NotEquipEffect;
};

}  // namespace legions
