#pragma once

#include <optional>

#include "engine/object/component.h"

namespace legions {

class Grid;
class ScrollView;

/// A cell of a carousel: the nearer to the centre, the larger and the more opaque.
class UIRollView_Cell final : public Component {
public:
    /// 0 and the last are the empty end cells; cell i shows data index i - 1.
    int index = 0;
    float distance = 0;

    void InitScrollRectParams(int cellIndex, Node& view, float scaleUint, float centerScale);
    void rescale();

private:
    Ref<Node> view_;
    float scaleUint_ = 0;
    float centerScale_ = 1;
};

/// A horizontal carousel in the scroll view on its node. After a drag it glides until a cell is in the centre.
class UIRollView final : public Component {
public:
    /// Any may be empty.
    struct Handlers {
        std::function<void(Node& cell, int dataIndex)> InitCell;
        std::function<bool(Node& cell)> GetCellIsLock;
        /// Called in every frame of the glide.
        std::function<void(int dataIndex)> ChooseCell;
        std::function<void()> OnBeginDrag;
        std::function<void()> OnDragEnd;
    };

    /// Builds the carousel and gives its real cells.
    std::vector<Ref<Node>> Init(int cellCount, Handlers handlers, int defaultCellIndex = 1);
    void SetCurCellIndex(int cellIndex) { SetScrollRectPos(cellIndex); }
    void SetScrollRectPos(int cellIndex);
    /// The normalized position that centres the cell.
    float GetScrollRectValue(int cellIndex) const;
    UIRollView_Cell& GetCurCenterCell() const;

    void describe(Fields& f) override;

private:
    void onCreate() override;
    void onEnable() override;
    void update() override;
    void rescaleCells();
    void onScrolled();
    void glide();
    Node& AddEmptyCell();
    UIRollView_Cell& GetUnLockCell(const UIRollView_Cell& cell) const;
    float GetMoveTime(const UIRollView_Cell& cell) const;
    float pitch() const;
    ScrollView& scrollRect() const;

    /// The choice passes over locked cells, towards the start.
    bool disableLock = false;
    float centerMoveTime = 0.3f;
    float centerCellScale = 1.2f;
    Ref<Grid> m_Grid;
    Ref<Node> m_Prefab;

    std::vector<Ref<UIRollView_Cell>> list_cell;
    Handlers handlers_;
    int curCellIndex_ = 0;
    bool isScrolling_ = false;
    /// The position in the last frame of the glide.
    std::optional<float> glidedTo_;
};

}  // namespace legions
