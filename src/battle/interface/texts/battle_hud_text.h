#pragma once

#include "battle/interface/texts/battle_hud_attachment.h"
#include "battle/interface/tools/view_pool.h"
#include "engine/math/color.h"
#include "simulation/view/battle_listeners.h"

namespace legions {

class Animator;
class ColorfulText;

/// One floating text. Every state of its animator must end by calling `End`.
class BattleImageText_Event final : public BattleHUDAttachment {
public:
    void describe(Fields& f) override;
    void collocation() override;

    Ref<Animator> anim;
    Ref<ColorfulText> text;
    /// The states for an ordinary blow, a critical one on the enemy, and a critical one on the player's own legion.
    std::string amim1 = "NormalDmg-1";
    std::string amim2 = "NormalDmg-2";
    std::string amim3 = "NormalDmg-4";
};

/// Shows the numbers and notices that rise from the legions.
class BattleHUD_Text final : public Component {
public:
    void describe(Fields& f) override;

    /// Nothing is shown for `None`, or over a legion that has no bar any more.
    void showText(DamageType type, const std::string& text, const BattleLegion& legion, bool isCritical);

private:
    /// The top colour, then the bottom one.
    using Gradient = std::vector<Color>;

    const Gradient& gradientOf(DamageType type, bool isLocal) const;

    Ref<BattleImageText_Event> m_UIText_;
    Gradient m_white_;
    Gradient m_yellow_;
    Gradient m_red_;
    Gradient m_green_;
    Gradient m_blue_;
    ViewPool<BattleImageText_Event> texts_;
};

}  // namespace legions
