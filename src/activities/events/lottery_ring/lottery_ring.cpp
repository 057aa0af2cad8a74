/*
 * Lays copies of a template cell round the border of a grid and runs a highlight over them.
 * CreateItemCell must come first, since a roll moves the highlight to the positions of the cells
 * it made. RollToIndex turns the target into a number of steps and starts a routine that tweens
 * the highlight one cell per step, each group of steps slower than the one before, then releases
 * the input block and calls back.
 */
#include "activities/events/lottery_ring/lottery_ring.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "player/cells/ui_item.h"

namespace legions {

LEGIONS_COMPONENT(UI_LuckRoundActivity_Item);
LEGIONS_COMPONENT(LotteryRing);

namespace {

/// The highlight arrives just before the step ends, so that it rests on each cell for a moment.
constexpr float kMoveShare = 0.99f;

}  // namespace

void UI_LuckRoundActivity_Item::describe(Fields& f) {
    f.field("ItemCellLoader", itemCell_);
    f.field("SelectedPne", selected_);
}

void UI_LuckRoundActivity_Item::Initialize(const ListingRwd& reward) {
    itemCell_->InitByReward(reward);
}

void UI_LuckRoundActivity_Item::SetSelected(bool taken) {
    selected_->setActive(taken);
}

void LotteryRing::describe(Fields& f) {
    f.field("ItemSize", ItemSize);
    f.field("ItemSpacing", ItemSpacing);
    f.field("Col", Col);
    f.field("Rows", Rows);
    f.field("RollCircle", RollCircle);
    f.field("ChangeSpeedNeedRollNum", ChangeSpeedNeedRollNum);
    f.field("SpeedCoeff", SpeedCoeff);
    f.field("EndPause", EndPause);
    f.field("ItemContainer", ItemContainer);
    f.field("HighlightIcon", HighlightIcon);
    f.field("RollBlock", RollBlock);
    f.field("ItemCell", ItemCell);
}

// Walks the top row, the right side, the bottom row backwards and the left side upwards, each
// corner once. With 5 columns and 3 rows that gives 0 to 4, 9, 14 down to 10, then 5: 12 cells.
std::vector<int> LotteryRing::ringOrder(int columns, int rows) {
    std::vector<int> order;
    if (columns < 1 || rows < 1) return order;
    for (int column = 0; column < columns; ++column) order.push_back(column);
    if (rows == 1) return order;
    for (int row = 1; row < rows - 1; ++row) order.push_back(row * columns + columns - 1);
    for (int column = columns - 1; column >= 0; --column) order.push_back((rows - 1) * columns + column);
    // With a single column the left side is the right side, so going on would list its cells
    // twice.
    if (columns == 1) return order;
    for (int row = rows - 2; row >= 1; --row) order.push_back(row * columns);
    return order;
}

void LotteryRing::CreateItemCell() {
    cells_.clear();
    for (const int gridIndex : ringOrder(Col, Rows)) {
        UI_LuckRoundActivity_Item& cell = copyOf(*ItemCell, ItemContainer.get());
        cell.node().setName("ring_" + std::to_string(cells_.size()));
        cell.setActive(true);
        UiRect& rect = UiRect::of(cell);
        rect.setAnchors({0, 1}, {0, 1});
        rect.setPivot({0, 1});
        rect.setAnchoredPosition(GetPosByIdx(gridIndex));
        cells_.emplace_back(&cell);
    }
    // A modulus set by the page beforehand is kept; only 0 is replaced.
    if (rwdCount == 0) rwdCount = static_cast<int>(cells_.size());
    // The highlight runs over the cells, in their corner.
    HighlightIcon->moveToLast();
    // Same anchors and pivot as the cells, so that a cell's anchored position can be used for the
    // highlight unchanged.
    UiRect& highlight = UiRect::of(*HighlightIcon);
    highlight.setAnchors({0, 1}, {0, 1});
    highlight.setPivot({0, 1});
}

// Rows go down, hence the negative y: with the default sizes, index 9 is column 4, row 1, at (360,
// -90).
Vec2 LotteryRing::GetPosByIdx(int gridIndex) const {
    const int column = gridIndex % Col;
    const int row = gridIndex / Col;
    return {(ItemSize.x + ItemSpacing.x) * static_cast<float>(column),
            -(ItemSize.y + ItemSpacing.y) * static_cast<float>(row)};
}

float LotteryRing::stepSeconds(int step) const {
    // With 15 steps to a level and a coefficient of 0.05, steps 0 to 14 last 0.05 s each and steps
    // 15 to 29 last 0.1 s. The lower bound of 1 prevents a division by zero.
    const int level = step / std::max(ChangeSpeedNeedRollNum, 1) + 1;
    return SpeedCoeff * static_cast<float>(level);
}

void LotteryRing::RollToIndex(int target, std::function<void()> done) {
    RollBlock->setActive(true);
    stopRoutines();
    rolling_ = true;
    // On a ring of 12 with 2 laps, target 4 takes 28 steps; the last is step 27, and 27 mod 12 is
    // cell 3. This needs rwdCount to equal the ring's size.
    start(roll(stepsTo(target), std::move(done)));
}

Routine LotteryRing::roll(int steps, std::function<void()> done) {
    for (int step = 0; step < steps && rwdCount > 0; ++step) {
        const float seconds = stepSeconds(step);
        MoveHighlightToIndex(step % rwdCount, seconds);
        co_await legions::seconds(seconds);
    }
    if (EndPause > 0) co_await seconds(EndPause);
    // The ring is ready for the next roll before the page shows what was won.
    endRoll();
    if (done) done();
}

void LotteryRing::MoveHighlightToIndex(int cell, float seconds) {
    if (cell >= static_cast<int>(cells_.size()) || !cells_[static_cast<size_t>(cell)]) return;
    HighlightIcon->setActive(true);
    UiRect& highlight = UiRect::of(*HighlightIcon);
    // A tween still running would pull the highlight towards the previous cell.
    killTweens(highlight);
    tweenAnchoredPosition(highlight, UiRect::of(*cells_[static_cast<size_t>(cell)]).anchoredPosition(),
                          seconds * kMoveShare);
}

void LotteryRing::endRoll() {
    rolling_ = false;
    RollBlock->setActive(false);
    HighlightIcon->setActive(false);
    UiRect::of(*HighlightIcon).setAnchoredPosition({0, 0});
}

}  // namespace legions
