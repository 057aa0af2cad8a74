#pragma once

#include "heroes/heroes_fwd.h"
#include "tables/enums.h"
#include "ui/windows/event_behaviour.h"

namespace legions {

class UI_EducateBattleAttrContainer;

/// The base of the pages of "UI_HeroTreasureEducate": each works on the treasure in one slot of the hero, drawn in
/// `OnUpdate` when it appears and on each update of the treasure.
class UI_HeroTreasureEducate_BaseTab : public EventBehaviour {
public:
    void Initialize(HeroPtr hero, E_g_hero_magic_weapon_slot slot);
    void describe(Fields& f) override;

protected:
    /// After the treasure is set.
    virtual void Initialize() {}
    virtual void OnUpdate() {}
    void Appear() override;

    /// Row `index` for a property by its generic name; with `isMax` the current value only.
    void showAttr(size_t index, uint8_t type, float current, float change, bool isMax);

    HeroPtr heroState;
    E_g_hero_magic_weapon_slot slot{};
    TreasurePtr state;
    Ref<UI_EducateBattleAttrContainer> BattleAttr;
};

}  // namespace legions
