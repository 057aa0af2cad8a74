#pragma once

#include "engine/object/component.h"

namespace legions {

class Image;

/// A duration as one digit of minutes and two of seconds. The block `BattleClock` has one.
class Battle_EmBattle_Timer final : public Component {
public:
    void describe(Fields& f) override;

    void init(int seconds);

private:
    Ref<Image> m_Minute_;
    Ref<Image> m_Second1_;
    Ref<Image> m_Second2_;
};

}  // namespace legions
