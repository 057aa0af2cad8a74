#pragma once

#include <functional>
#include <vector>

#include "engine/math/vectors.h"
#include "engine/object/component.h"
#include "player/rewards/listing_rwd.h"

namespace legions {

class UIItem;

/// A prize of a lottery's ring: the reward, and an overlay that marks a slot already taken.
class UI_LuckRoundActivity_Item final : public Component {
public:
    void describe(Fields& f) override;

    void Initialize(const ListingRwd& reward);
    void SetSelected(bool taken);

private:
    Ref<UIItem> itemCell_;
    Ref<Node> selected_;
};

/// The prizes of a lottery laid round the border of a grid, clockwise from the top left, and the highlight that runs
/// round them lap after lap, slowing stepwise, to stop on the prize won. Serves every page that shows a lottery as a
/// ring.
class LotteryRing final : public Component {
public:
    void describe(Fields& f) override;

    /// The grid indexes of the ring's cells, clockwise from the top left; grid index i stands in column i mod `columns`
    /// and row i div `columns`.
    static std::vector<int> ringOrder(int columns, int rows);

    /// Makes one cell for each place of the ring; the page fills them.
    void CreateItemCell();
    const std::vector<Ref<UI_LuckRoundActivity_Item>>& cells() const { return cells_; }

    /// Where a cell of the grid stands, from the container's top left.
    Vec2 GetPosByIdx(int gridIndex) const;

    /// Runs the highlight to cell `target` − 1 after the ring's laps, then calls `done`. Input is held off meanwhile; a
    /// roll that is under way is abandoned without its callback.
    void RollToIndex(int target, std::function<void()> done);
    bool rolling() const { return rolling_; }

    /// The number of steps of a roll to `target`, and how long step i lasts.
    int stepsTo(int target) const { return target + ringSize() * RollCircle; }
    float stepSeconds(int step) const;

    /// The modulus of the roll; by default the ring's cells.
    int rwdCount = 0;

private:
    int ringSize() const { return static_cast<int>(ringOrder(Col, Rows).size()); }
    Routine roll(int steps, std::function<void()> done);
    void MoveHighlightToIndex(int cell, float seconds);
    void endRoll();

    Vec2 ItemSize{80, 80};
    Vec2 ItemSpacing{10, 10};
    int Col = 5;
    int Rows = 3;
    int RollCircle = 2;
    int ChangeSpeedNeedRollNum = 15;
    float SpeedCoeff = 0.05f;
    /// A pause on the won cell before the callback.
    float EndPause = 0;
    Ref<Node> ItemContainer, HighlightIcon, RollBlock;
    Ref<UI_LuckRoundActivity_Item> ItemCell;

    std::vector<Ref<UI_LuckRoundActivity_Item>> cells_;
    bool rolling_ = false;
};

}  // namespace legions
