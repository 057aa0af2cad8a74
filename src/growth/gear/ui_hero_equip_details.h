#pragma once

#include "heroes/heroes_fwd.h"
#include "ui/windows/event_behaviour.h"

namespace legions {

class UI_HeroEquipmentInfo;

/// One piece of equipment in an info view, kept current while it changes.
class UI_HeroEquipDetails final : public EventBehaviour {
public:
    void Initialize(EquipPtr equip, bool showTrace, bool hideSuit, bool showStars);
    void ClearEvent() { TryClear(); }

    const EquipPtr& equip() const { return equip_; }
    void describe(Fields& f) override;

protected:
    void Appear() override;

private:
    void EventUpdate();

    Ref<UI_HeroEquipmentInfo> Info;
    EquipPtr equip_;
    bool showTrace_ = false, hideSuit_ = false, showStars_ = false;
};

}  // namespace legions
