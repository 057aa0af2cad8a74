#pragma once

#include "engine/object/component.h"
#include "simulation/simulation_fwd.h"

namespace legions {

class Image;
class Sprite;
class UIText;

/// One legion's row of the battle statistics.
class BattleStopping_State_Cell final : public Component {
public:
    /// A legion's figure, and that of its whole side.
    struct Share {
        float value = 0;
        float total = 0;
    };

    void describe(Fields& f) override;

    /// `damage` includes healing. The row begins by showing it.
    void init(const BattleLegion& legion, bool isLeft, Share damage, Share hurt, int kills);
    void showDamage();
    void showHurt();
    /// The figure on show.
    float current() const { return current_; }
    /// A figure as the results write it, here and wherever they name the same one.
    static int64_t shown(float figure);

private:
    void setInfo(Share share, const char* desc);

    Ref<Node> m_bg_;
    Ref<Image> m_HeroIcon_, m_BgImage_, m_BarImage_;
    Ref<UIText> m_HeroNameText_, m_DescText_, m_ValueText_, m_KillNumDescText_, m_KillNumText_, m_DieDescText_;
    std::shared_ptr<Sprite> m_LeftBgSprite_, m_RightBgSprite_, m_LeftBarSprite_, m_RightBarSprite_, m_DfnBarSprite_;

    Share damage_;
    Share hurt_;
    float current_ = 0;
    bool isLeft_ = false;
    bool isDead_ = false;
};

}  // namespace legions
