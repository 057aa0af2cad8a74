/*
 * Positions one strip of digit cells and passes carries to the next column. SetNum places the
 * strip at once, while DoNext builds a step that moves on by one cell. curSingleNum_ is a cell
 * index that advances as steps are built, ahead of the screen; a carry is made only when its step
 * plays.
 */
#include "ui/effects/ui_roll_num_column.h"

#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/layout/ui_rect.h"

namespace legions {
namespace {

/// The decimal digits, the units first; none for a negative value.
std::vector<int> ConvertIntToList(int value) {
    std::vector<int> digits;
    // Zero enters once and gives {0}; 305 gives {5, 0, 3}.
    for (; value > 0 || (value == 0 && digits.empty()); value /= 10) digits.push_back(value % 10);
    return digits;
}

}  // namespace

LEGIONS_COMPONENT(UIRollNum_Num);

void UIRollNum_Num::InitSettings(int index, int base, bool isAllShow, bool isHideNum, Ref<UIRollNum_Num> next,
                                 UIRollNum& widget) {
    numIndex_ = index;
    // One cell is set aside for the closing 0, so the strip needs at least two. Base 6 on eleven
    // cells removes "6" to "9" and leaves "0" to "5" and "0".
    numUint_ = std::min(base, strip_->childCount() - 1);
    isAllShow_ = isAllShow;
    isHideNum_ = isHideNum;
    nextIndexNumber_ = std::move(next);
    widget_ = widget;
    while (strip_->childCount() > numUint_ + 1) strip_->child(numUint_).destroyNow();
    scrollTo(0);
}

void UIRollNum_Num::scrollTo(float cell) {
    UiRect::of(*strip_).setAnchoredPosition(AxisY, cell * UiRect::of(strip_->child(0)).height());
}

void UIRollNum_Num::SetNum(int fullNum) {
    const std::vector<int> digits = ConvertIntToList(fullNum);
    // Running tweens would otherwise go on moving the strip after it is placed.
    killTweens(*this, true);
    curSingleNum_ = numIndex_ < std::ssize(digits) ? std::min(digits[numIndex_], numUint_) : 0;
    UpdateIsShowNum(fullNum);
    scrollTo(static_cast<float>(curSingleNum_));
}

// Leading zeros are either deactivated or, to keep their place, made transparent. The units always
// show.
void UIRollNum_Num::UpdateIsShowNum(int fullNum) {
    const bool shown = numIndex_ == 0 || isAllShow_ || numIndex_ < std::ssize(ConvertIntToList(fullNum));
    setActive(shown || !isHideNum_);
    AlphaGroup::of(node()).setAlpha(shown || isHideNum_ ? 1 : 0);
}

Tween UIRollNum_Num::DoNext(bool up, E_RollNumType style, int fullNum) {
    // The first and the last cell both show 0; take the one from which the strip can move on.
    const int from = digit() != 0 ? digit() : up ? 0 : numUint_;
    // In base 10, going up from cell 9 to the closing 0 carries, and going down from that 0 to 9
    // borrows.
    const bool carries = up ? from == numUint_ - 1 : from == numUint_;
    // Set while building, so queued steps chain: from 8, three steps up lead to cells 9, 10 and 1.
    curSingleNum_ = up ? from + 1 : from - 1;
    const auto begin = [this, up, style, fullNum, carries] {
        if (carries && nextIndexNumber_) nextIndexNumber_->DoNext(up, style, fullNum);
        UpdateIsShowNum(fullNum);
    };
    return Sequence(*this).appendCallback(begin).append(animate(style, from, curSingleNum_));
}

Tween UIRollNum_Num::animate(E_RollNumType style, int from, int to) {
    const auto target = static_cast<float>(to);
    if (style == E_RollNumType::Roll) {
        return tweenValue(*this, static_cast<float>(from), target, widget_->rollTime,
                          [this](float cell) { scrollTo(cell); })
            .ease(Ease::Linear);
    }
    if (style == E_RollNumType::Countdown) return {};
    const bool flips = style == E_RollNumType::Flip;
    // The strip jumps to the target cell as the tween starts, and only that cell is scaled. The
    // target is captured by value, since curSingleNum_ may already belong to a later step.
    return tweenValue(*this, flips ? Vec3(1, -0.2f, 1) : Vec3(2), Vec3(1), flips ? widget_->flipTime : 0.3f,
                      [this, to](Vec3 scale) { strip_->child(to).setLocalScale(scale); })
        .onStart([this, target] { scrollTo(target); });
}

}  // namespace legions
