#pragma once

#include <deque>
#include <optional>

#include "engine/object/component.h"
#include "engine/tween/tween.h"

namespace legions {

class Font;
class Label;
class UIRollNum_Num;

LEGIONS_ENUM(E_RollNumType, int, Roll, BigToSmall, Flip, Countdown);

/// A number made of digit columns that roll, flip or pop from one value to the next. The block is `RollNumber`.
class UIRollNum final : public Component {
public:
    /// Before the first `SetNum`. `numUints` holds each column's base, the units first.
    void InitSettings(int numLength, std::vector<int> numUints, bool isShowAllTime, bool isHideNotShowNum,
                      bool isCircle, int circleUint);

    /// Animated changes go a unit at a time, and play one after another.
    void SetNum(int targetFullNum, bool isTween);

    /// The value last set; -1 before that.
    int fullNum() const { return fullNum_; }
    const std::vector<Ref<UIRollNum_Num>>& numbers() const { return numbers_; }

    Color fontColor() const { return fontColor_; }
    void setFontColor(Color color);
    void setFontSize(int size);
    void setFont(Font* font);

    E_RollNumType rollType = E_RollNumType::Roll;
    float delayTime = 0;
    float flipTime = 10;
    float rollTime = 0.1f;
    int countdownLimit = 60;
    Color countdownFontColor{1, 0, 0};
    E_RollNumType countdownBiggerLimitRollType = E_RollNumType::Roll;
    E_RollNumType countdownSmallerLimitRollType = E_RollNumType::BigToSmall;

    void describe(Fields& f) override;

private:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    bool hasValidSettings() const;
    void TryPrepare();
    void restyle();
    void jumpTo(int value);
    void TweenNum(int target);
    Tween stepTo(int value, bool up);
    void playNextBatch();

    Ref<UIRollNum_Num> column_;
    std::vector<Ref<UIRollNum_Num>> numbers_;
    std::vector<int> numUints_;
    std::deque<Sequence> timeline_;
    std::optional<int> newTargetFullNum_;
    Font* font_ = nullptr;
    Color fontColor_ = Color::black();
    int fontSize_ = 16;
    int numLength_ = 0;
    int circleUint_ = 0;
    int fullNum_ = -1;
    bool isShowAllNums_ = false;
    bool isUpdateRect_ = false;
    bool isCircle_ = false;
};

}  // namespace legions
