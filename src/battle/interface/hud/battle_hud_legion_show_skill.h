#pragma once

#include <functional>

#include "engine/object/component.h"

namespace legions {

class UIText;
struct BattleHeroNameColorAsset;
struct g_hero_skill;

/// The plate with a skill's name that appears over a head-up bar.
class BattleHUDLegionShowSkill final : public Component {
public:
    void describe(Fields& f) override;

    void Init(const g_hero_skill& skill);
    /// Hands the plate to `endCB`; without one it is destroyed.
    void End();

    std::function<void(BattleHUDLegionShowSkill&)> endCB;

private:
    Ref<UIText> m_Text_;
    std::shared_ptr<BattleHeroNameColorAsset> m_Asset_;
};

}  // namespace legions
