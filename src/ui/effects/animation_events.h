#pragma once

#include "engine/object/component.h"

namespace legions {

/// Tells code that an element's show animation has ended: its last event calls "AnimationShowEnd".
class UI_AnimatorEvent final : public Component {
public:
    Event<> event_AnimationShowEnd;
    Event<Node&> event_AnimationShowEnd_2;

    void AnimationShowEnd();
    void describe(Fields& f) override;
};

/// Passes an animation's events "animationEvent_1" to "_3" on to the methods that the template lists, with its node.
class AnimationEvent final : public Component {
public:
    void describe(Fields& f) override;

private:
    template <size_t Index>
    void relay();

    std::vector<Binding> callBacks_[3];
};

}  // namespace legions
