/*
 * Starts an endless tween between the position a node has at its start and that position plus an
 * offset.
 */
#include "ui/effects/bobbing.h"

#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"

namespace legions {

LEGIONS_COMPONENT(Bobbing);

void Bobbing::describe(Fields& f) {
    f.field("moveDes", moveDes_);
    f.field("moveTime", moveTime_);
}

void Bobbing::onStart() {
    UiRect& rect = UiRect::of(node());
    // By default it moves 20 units along y and returns, 1.6 s for the round trip.
    tweenAnchoredPosition(rect, rect.anchoredPosition() + moveDes_, moveTime_)
        .ease(Ease::Linear)
        .loops(-1, LoopType::Yoyo);
}

}  // namespace legions
