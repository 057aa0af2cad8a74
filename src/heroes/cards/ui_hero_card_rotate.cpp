/*
 * Toggles a node between two poses, the small one remembered from its layout and the big one set
 * by fields. A tap flips the state first, and everything after it is worked out from the new
 * state.
 */
#include "heroes/cards/ui_hero_card_rotate.h"

#include "engine/ui/canvas/image.h"
#include "engine/ui/ui_tweens.h"
#include "ui/util/object_util.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroCard_Rotate);

namespace {

constexpr float DURATION = 0.3f;

}  // namespace

void UI_HeroCard_Rotate::describe(Fields& f) {
    f.optional("Shadow", shadow_);
    f.optional("Arrow", arrow_);
    f.field("RotateBig", rotateBig_);
    f.field("ScaleBig", scaleBig_);
    f.field("LocalPositionBig", localPositionBig_);
}

// Must run before the first toggle. Only x of the scale is kept, so the small pose is scaled
// evenly.
void UI_HeroCard_Rotate::onCreate() {
    scaleSmall_ = node().localScale().x;
    localPositionSmall_ = node().localPosition();
}

void UI_HeroCard_Rotate::BigCardOrSmall() {
    small_ = !small_;
    ObjectUtil::SetActiveIfNotNull(shadow_, !small_);
    // A tap in mid-turn starts from the present pose, without two tweens pulling at the node.
    killTweens(node());
    tweenLocalEuler(node(), small_ ? Vec3(0) : rotateBig_, DURATION);
    tweenScale(node(), Vec3(small_ ? scaleSmall_ : scaleBig_), DURATION);
    tweenLocalPosition(node(), small_ ? localPositionSmall_ : localPositionBig_, DURATION);
    if (!arrow_) return;
    killTweens(*arrow_);
    arrow_->setColor(arrow_->color().withAlpha(0));
    // The arrow waits out the turn of 0.3 s, then fades in over another 0.3 s.
    if (small_) tweenAlpha(*arrow_, 1, DURATION).delay(DURATION);
}

}  // namespace legions
