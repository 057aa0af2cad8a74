#pragma once

#include "engine/math/color.h"
#include "engine/object/component.h"

namespace legions {

class Image;
class UiRect;
class UIText;

/// One layout of a head-up bar's name and gauges. A bar has one for short names and one for long ones.
class BattleHUDGauges final : public Component {
public:
    void describe(Fields& f) override;

    void setHealth(float fraction);
    void setFury(float fraction);
    void setTenacity(float fraction);
    void showFury(bool isShown);
    /// After a moment the trail of lost health shrinks to the health that is left.
    void startTrail();
    /// The same at once, for the last blow.
    void finishTrail();

    Ref<UIText> m_Hero_Name;
    Ref<Image> SoldierType;
    Ref<Image> m_Hp;
    Ref<UiRect> m_HPEffect;
    Ref<Image> m_Fury;
    Ref<Image> m_Tenacity;

private:
    Routine doHpEffect();

    Ref<Node> m_FuryBg_;
    /// Of a full gauge.
    float length_ = 48;
    Color m_Color_fury_orange_;
    Color m_Color_fury_yellow_;
    Color m_Color_tenacity_start_;
    Color m_Color_tenacity_end_;

    bool isFirstUpdateHP_ = true;
    RoutineHandle doHpEffect_;
};

}  // namespace legions
