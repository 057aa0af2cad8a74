#pragma once

#include <functional>

#include "engine/object/component.h"
#include "heroes/heroes_fwd.h"

namespace legions {

class UI_HeroEquipDetails;
class UI_HeroEquipSuitDesc;
class UI_HeroEquipSuitEquipCell;
class UI_HeroTreasureDetails;

/// The suit of the piece shown, with a cell for each member lit while its wearer has it on.
class UI_HeroEquipEducate_Info_Suit final : public Component {
public:
    void Initialize(const HeroEquipState& equip);
    void describe(Fields& f) override;

private:
    Ref<UI_HeroEquipSuitDesc> SuitDesc;
    Ref<UI_HeroEquipSuitEquipCell> SuitEquipCell;
    Ref<Node> EquipContainer;
};

/// The piece that an education window grows, with buttons to replace it and to take it off.
class UI_HeroEquipEducate_Info final : public Component {
public:
    void Initialize(const HeroPtr& hero, const EquipPtr& equip, bool showStars);
    void Initialize(const HeroPtr& hero, const TreasurePtr& treasure);

    void describe(Fields& f) override;

private:
    void OnButtonReplace();
    void OnButtonDemount();

    Ref<UI_HeroEquipEducate_Info_Suit> SuitPanel;
    Ref<UI_HeroEquipDetails> EquipDetails;
    Ref<UI_HeroTreasureDetails> TreasureDetails;
    std::function<void()> onReplace_, onDemount_;
};

}  // namespace legions
