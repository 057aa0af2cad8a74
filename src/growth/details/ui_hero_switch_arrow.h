#pragma once

#include "engine/object/component.h"
#include "heroes/heroes_fwd.h"

namespace legions {

/// The two arrows that step a hero window to the previous or the next hero of the attacking line-up. They end at its
/// ends; the window follows `BattleArrays::OnChangeHero`.
class UI_HeroSwitchArrow final : public Component {
public:
    void Initialize(HeroPtr hero);
    void SetArrow();

    void describe(Fields& f) override;

private:
    void OnButtonNextHero() { step(+1); }
    void OnButtonPriorHero() { step(-1); }
    void step(int offset);

    Ref<Node> BtnNextHero, BtnPiorHero;
    HeroPtr _h;
};

}  // namespace legions
