/*
 * Fades a node through its alpha group, with fadeIn and fadeOut both built on fadeTo, which starts
 * from the present alpha.
 */
#include "ui/util/fading.h"

#include "engine/ui/canvas/alpha_group.h"

namespace legions {

Tween fadeTo(Node& node, float alpha, float seconds) {
    AlphaGroup& group = AlphaGroup::of(node);
    killTweens(group);
    return tweenValue(group, group.alpha(), alpha, seconds, [&group](float value) { group.setAlpha(value); })
        .realTime();
}

Tween fadeIn(Node& node, float seconds) {
    AlphaGroup& group = AlphaGroup::of(node);
    // Made transparent before the node is shown, so that it does not flash up at its old alpha.
    group.setAlpha(0);
    group.setTakesTaps(true);
    node.setActive(true);
    return fadeTo(node, 1, seconds);
}

void fadeOut(Node& node, float seconds, std::function<void()> faded) {
    AlphaGroup::of(node).setTakesTaps(false);
    // A given callback replaces the hiding, so it must hide the node itself if that is wanted.
    fadeTo(node, 0, seconds).onComplete(faded ? std::move(faded) : [&node] { node.setActive(false); });
}

}  // namespace legions
