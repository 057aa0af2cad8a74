/*
 * Moves a row of digit columns from one number to another. SetNum either jumps, placing every
 * column directly, or has TweenNum build a batch of single steps on the units column, from which
 * carries spread to the higher ones. Batches wait in timeline_, whose front is the one playing.
 * fullNum_ is already the target of the last batch, so a new batch continues from there and not
 * from what is on screen.
 */
#include "ui/effects/ui_roll_num.h"

#include <algorithm>

#include "base/log.h"
#include "engine/text/label.h"
#include "ui/effects/ui_roll_num_column.h"

namespace legions {

LEGIONS_COMPONENT(UIRollNum);

void UIRollNum::describe(Fields& f) {
    f.field("column", column_);
    f.field("font", font_);
    f.field("fontSize", fontSize_);
    f.field("fontColor", fontColor_);
    f.field("numLength", numLength_);
    f.field("numUints", numUints_);
    f.field("isShowAllNums", isShowAllNums_);
    f.field("isUpdateRect", isUpdateRect_);
    f.field("isCircle", isCircle_);
    f.field("circleUint", circleUint_);
    f.field("rollType", rollType);
    f.field("delayTime", delayTime);
    f.field("flipTime", flipTime);
    f.field("rollTime", rollTime);
    f.field("countdownLimit", countdownLimit);
    f.field("countdownFontColor", countdownFontColor);
    f.field("countdownBiggerLimitRollType", countdownBiggerLimitRollType);
    f.field("countdownSmallerLimitRollType", countdownSmallerLimitRollType);
}

// Only stores the values. Columns take theirs when TryPrepare builds them, and later calls do not
// reach built columns; the two circle settings are read at each change.
void UIRollNum::InitSettings(int numLength, std::vector<int> numUints, bool isShowAllTime, bool isHideNotShowNum,
                             bool isCircle, int circleUint) {
    numLength_ = numLength;
    numUints_ = std::move(numUints);
    isShowAllNums_ = isShowAllTime;
    isUpdateRect_ = isHideNotShowNum;
    isCircle_ = isCircle;
    circleUint_ = circleUint;
}

// The length test comes first because the minimum of an empty list is undefined. A base must be at
// least 1, as a column takes remainders by it.
bool UIRollNum::hasValidSettings() const {
    return numLength_ > 0 && std::ssize(numUints_) == numLength_ && std::ranges::min(numUints_) >= 1;
}

void UIRollNum::onStart() {
    if (hasValidSettings()) TryPrepare();
}

// The kept value is cleared before SetNum runs, as SetNum may store it again.
void UIRollNum::onEnable() {
    if (const auto kept = std::exchange(newTargetFullNum_, std::nullopt)) SetNum(*kept, false);
}

// The queue is emptied before the kills, so if a kill completes a batch, playNextBatch finds
// nothing to start.
void UIRollNum::onDisable() {
    for (const Sequence& batch : std::exchange(timeline_, {})) batch.kill(true);
}

// Does nothing once columns exist, so it can be called before every change.
void UIRollNum::TryPrepare() {
    if (!numbers_.empty()) return;
    Node& grid = *column_->node().parent();
    for (Node* child : grid.childrenNow()) {
        if (child != &column_->node()) child->destroyNow();
    }
    column_->setActive(false);
    for (int index = 0; index < numLength_; ++index) {
        UIRollNum_Num& column = copyOf(*column_, &grid);
        column.node().setName("index_" + std::to_string(index));
        // Each new column goes in front, so three columns end up in the order index_2, index_1,
        // index_0, with the units last.
        column.node().moveToFirst();
        column.setActive(true);
        numbers_.emplace_back(column);
    }
    // A second pass, because each column needs the next higher one to exist. The highest gets
    // null, and its carry is dropped.
    for (int index = 0; index < numLength_; ++index) {
        numbers_[index]->InitSettings(index, numUints_[index], isShowAllNums_, isUpdateRect_,
                                      index + 1 < numLength_ ? numbers_[index + 1] : nullptr, *this);
    }
    restyle();
}

void UIRollNum::restyle() {
    for (const Ref<Label>& cell : node().findAllDown<Label>(Among::All)) {
        cell->setFont(font_);
        cell->setFontSize(fontSize_);
        cell->setColor(fontColor_);
    }
}

void UIRollNum::setFontColor(Color color) {
    fontColor_ = color;
    restyle();
}

void UIRollNum::setFontSize(int size) {
    fontSize_ = size;
    restyle();
}

void UIRollNum::setFont(Font* font) {
    font_ = font;
    restyle();
}

void UIRollNum::SetNum(int targetFullNum, bool isTween) {
    if (numbers_.empty() && !hasValidSettings()) {
        if (isDebugBuild()) logError("未初始化RollNumSettings");
        return;
    }
    // Only the latest value is kept while inactive, and onEnable shows it without animation.
    if (!node().activeInTree()) {
        newTargetFullNum_ = targetFullNum;
        return;
    }
    TryPrepare();
    if (targetFullNum == fullNum_ || (isTween && targetFullNum < 0)) return;
    // There is nothing to roll from before the first value, and a countdown has no way of stepping up.
    const bool wraps = isCircle_ && fullNum_ == 0 && targetFullNum == circleUint_ - 1;
    // With circleUint_ at 60, going from 0 to 59 is one step down although the number grows, so a
    // countdown may still animate it.
    const bool countsUp = rollType == E_RollNumType::Countdown && targetFullNum > fullNum_ && !wraps;
    if (isTween && fullNum_ >= 0 && !countsUp) return TweenNum(targetFullNum);
    jumpTo(targetFullNum);
}

// Waiting batches go first, or their steps would move the columns away from the new value.
void UIRollNum::jumpTo(int value) {
    for (const Sequence& batch : std::exchange(timeline_, {})) batch.kill(true);
    fullNum_ = value;
    if (rollType == E_RollNumType::Countdown && value <= countdownLimit) setFontColor(countdownFontColor);
    for (const Ref<UIRollNum_Num>& column : numbers_) column->SetNum(value);
}

void UIRollNum::TweenNum(int target) {
    const Sequence batch = Sequence(*this).appendInterval(delayTime);
    const int top = circleUint_ - 1;
    // With circleUint_ at 60, 59 to 0 is one step up and 0 to 59 one step down, instead of 59
    // steps each.
    if (isCircle_ && ((fullNum_ == 0 && target == top) || (fullNum_ == top && target == 0))) {
        batch.append(stepTo(target, target == 0));
    } else {
        const int unit = target > fullNum_ ? 1 : -1;
        // The value is advanced before the step is built: 7 to 10 appends steps to 8, 9 and 10.
        for (int value = fullNum_; value != target;) batch.append(stepTo(value += unit, unit > 0));
    }
    fullNum_ = target;
    batch.onComplete([this] { playNextBatch(); });
    // Tested before the batch is queued, so an empty queue means that nothing plays ahead of it.
    if (!timeline_.empty()) batch.pause();
    timeline_.push_back(batch);
}

void UIRollNum::playNextBatch() {
    if (!timeline_.empty()) timeline_.pop_front();
    if (!timeline_.empty()) timeline_.front().play();
}

// A countdown picks a concrete style for each step: with a limit of 60, the step to 60 uses the
// bigger style and the step to 59 the smaller. The colour change is a callback in the sequence, so
// it comes when that step plays, not when it is queued.
Tween UIRollNum::stepTo(int value, bool up) {
    if (rollType != E_RollNumType::Countdown) return numbers_[0]->DoNext(up, rollType, value);
    const Sequence step(*this);
    if (value + 1 == countdownLimit) step.appendCallback([this] { setFontColor(countdownFontColor); });
    return step.append(numbers_[0]->DoNext(
        up, value < countdownLimit ? countdownSmallerLimitRollType : countdownBiggerLimitRollType, value));
}

}  // namespace legions
