/*
 * Draws attention to a guide's target with an arrow that bobs and a highlight that pulses.
 * Choosing an edge sets the arrow's rest position, turn and bob direction; the animation starts
 * from that rest state, and stopping it puts the arrow and the highlight's colour back.
 */
#include "guide/widgets/ui_guide_anim.h"

#include "engine/ui/ui_tweens.h"

namespace legions {
namespace {

// One way; with the yoyo loop a full swing there and back takes 1.4 seconds.
constexpr float kLoopSeconds = 0.7f;
constexpr float kFaintAlpha = 0.15f;
constexpr float kBobDistance = 30;

struct Side {
    Vec2 outwards;
    float degrees;
};

// The arrow's unturned picture counts as the top edge; the turns are counterclockwise, so 90
// points it left and 270 right.
Side sideOf(UiRect::Edge edge) {
    switch (edge) {
        case UiRect::Edge::Left: return {{-1, 0}, 90};
        case UiRect::Edge::Right: return {{1, 0}, 270};
        case UiRect::Edge::Bottom: return {{0, -1}, 180};
        case UiRect::Edge::Top: break;
    }
    return {{0, 1}, 0};
}

}  // namespace

LEGIONS_COMPONENT(UIGuideAnim);

void UIGuideAnim::describe(Fields& f) {
    f.field("Arrow", Arrow_);
    f.field("HightLight", HightLight_);
    f.field("Pos", Pos_);
    f.field("AnchorPos", AnchorPos_);
    f.field("MaskableArrow", MaskableArrow_);
    f.field("MaskableHightLight", MaskableHightLight_);
}

void UIGuideAnim::onCreate() {
    Arrow_->setMaskable(MaskableArrow_);
    HightLight_->setMaskable(MaskableHightLight_);
    Arrow_->setTakesTaps(false);
    HightLight_->setTakesTaps(false);
    // The rest state that KillAnim restores, so it must be read before any tween runs.
    defaultPos_ = Arrow_->rect().anchoredPosition();
    defaultColor_ = HightLight_->color();
}

void UIGuideAnim::TweenAnim() {
    if (!HightLight_->node().activeSelf()) return;
    tweenAnchoredPosition(Arrow_->rect(), defaultPos_ + Pos_, kLoopSeconds).loops(-1, LoopType::Yoyo);
    tweenAlpha(*HightLight_, kFaintAlpha, kLoopSeconds).loops(-1, LoopType::Yoyo);
}

// Tweens stop wherever they are. Without the reset, a highlight caught at alpha 0.4 would next
// pulse between 0.4 and 0.15.
void UIGuideAnim::KillAnim() {
    killTweens(Arrow_->rect());
    killTweens(*HightLight_);
    Arrow_->rect().setAnchoredPosition(defaultPos_);
    HightLight_->setColor(defaultColor_);
}

void UIGuideAnim::SetDirec(UiRect::Edge edge) {
    const auto [outwards, degrees] = sideOf(edge);
    // For Left this gives (0.5, 0.5) + (-0.5, 0) = (0, 0.5), the middle of the left edge, and a
    // bob of (-30, 0).
    const Vec2 anchor = Vec2(0.5f) + outwards * 0.5f;
    Pos_ = outwards * kBobDistance;
    defaultPos_ = outwards * AnchorPos_;
    Arrow_->rect().setAnchors(anchor, anchor);
    Arrow_->rect().setAnchoredPosition(defaultPos_);
    Arrow_->node().setLocalEuler({0, 0, degrees});
}

void UIGuideAnim::SetArreDirec(UiRect::Edge edge) {
    // The old tweens must end first, or they would go on moving the arrow towards the former
    // edge's position.
    KillAnim();
    SetDirec(edge);
    TweenAnim();
}

}  // namespace legions
