#pragma once

#include "ui/effects/ui_roll_num.h"

namespace legions {

/// One digit of a UIRollNum: a strip of cells "0" to "9" and "0" again, of which a clip shows one.
class UIRollNum_Num final : public Component {
public:
    void InitSettings(int index, int base, bool isAllShow, bool isHideNum, Ref<UIRollNum_Num> next, UIRollNum& widget);

    /// Jumps to this column's digit of the value.
    void SetNum(int fullNum);

    /// One step up or down, which carries into the next column; `fullNum` is the widget's value after it.
    Tween DoNext(bool up, E_RollNumType style, int fullNum);

    /// The digit that the steps built so far lead to.
    int digit() const { return curSingleNum_ % numUint_; }

    void describe(Fields& f) override { f.field("strip", strip_); }

private:
    void scrollTo(float cell);
    void UpdateIsShowNum(int fullNum);
    Tween animate(E_RollNumType style, int from, int to);

    Ref<Node> strip_;
    Ref<UIRollNum_Num> nextIndexNumber_;
    Ref<UIRollNum> widget_;
    int numIndex_ = 0;
    int numUint_ = 10;
    int curSingleNum_ = 0;
    bool isAllShow_ = false;
    bool isHideNum_ = false;
};

}  // namespace legions
