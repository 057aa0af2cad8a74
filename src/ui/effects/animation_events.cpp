/*
 * Hands animation events on to listeners in code and to bindings listed in a template.
 */
#include "ui/effects/animation_events.h"

namespace legions {

LEGIONS_COMPONENT(UI_AnimatorEvent);
LEGIONS_COMPONENT(AnimationEvent);

void UI_AnimatorEvent::AnimationShowEnd() {
    // Listeners without an argument are told before those that take the node.
    event_AnimationShowEnd.raise();
    event_AnimationShowEnd_2.raise(node());
}

void UI_AnimatorEvent::describe(Fields& f) {
    f.method("AnimationShowEnd", &UI_AnimatorEvent::AnimationShowEnd);
}

template <size_t Index>
void AnimationEvent::relay() {
    for (const Binding& callBack : callBacks_[Index]) callBack.call({Ref<Node>(node())});
}

void AnimationEvent::describe(Fields& f) {
    f.field("callBack_1", callBacks_[0]);
    f.field("callBack_2", callBacks_[1]);
    f.field("callBack_3", callBacks_[2]);
    // The names count from 1 but the array from 0: animationEvent_1 runs callBacks_[0], which is
    // filled as callBack_1.
    f.method("animationEvent_1", &AnimationEvent::relay<0>);
    f.method("animationEvent_2", &AnimationEvent::relay<1>);
    f.method("animationEvent_3", &AnimationEvent::relay<2>);
}

}  // namespace legions
