#pragma once

#include "heroes/heroes_fwd.h"
#include "ui/windows/event_behaviour.h"

namespace legions {

class UI_HeroEquipmentInfo;

/// One treasure in an info view, kept current while it changes.
class UI_HeroTreasureDetails final : public EventBehaviour {
public:
    void Initialize(TreasurePtr treasure, bool showTrace);
    void ClearEvent() { TryClear(); }

    void describe(Fields& f) override;

protected:
    void Appear() override;

private:
    void draw();

    Ref<UI_HeroEquipmentInfo> Info;
    TreasurePtr treasure_;
    bool showTrace_ = false;
};

}  // namespace legions
