#pragma once

#include <functional>
#include <vector>

#include "engine/ui/layout/ui_rect.h"
#include "ui/widgets/lists/scroller_movement.h"

namespace legions {

class Cacher;
class ScrollView;
enum class GOCacheType : int;

/// Fills a cell for an item; called whenever a cell is given an index.
using DataAdapterHandler = std::function<void(Node& cell, int index)>;

/// Shows any number of equal items with only as many cells as the scroll view on its node can show.
class RecycleScroller final : public Component {
public:
    struct ScrollerCell {
        int Index = 0;
        Ref<UiRect> RectTrans;

        Node& object() const { return RectTrans->node(); }
    };

    /// Only left and top are used.
    Insets Padding;
    /// A length left at 0 is that of the cell template; across the list, a template without one shares the view.
    Vec2 CellSize{0, 0};
    Vec2 Spacing{0, 0};
    /// The columns of a vertical list, the rows of a horizontal one; 0 for as many as fit.
    int ConstraintCount = 1;

    void Initialize(DataAdapterHandler handler, Node& cellTemplate);
    /// Takes its cells from a shared pool, and gives them back when it is destroyed.
    void Initialize(DataAdapterHandler handler, Node& cellTemplate, GOCacheType pool);
    /// For a template whose component does the filling: `Initialize(*cell_, [this](Cell& cell, int index) {...})`.
    template <std::derived_from<Component> Cell, class Fill>
    void Initialize(const Cell& cellTemplate, Fill fill) {
        Initialize([fill](Node& cell, int index) { fill(cell.get<Cell>(), index); }, cellTemplate.node());
    }

    /// Fills every cell in use again, staying where it is when the list is still long enough.
    void Reload(int itemCount);
    void Clear(bool hideAllChildren);
    /// Brings the item's row to the top of a vertical list.
    void Location(int index);

    /// Every cell made so far, hidden ones too.
    const std::vector<ScrollerCell>& Cells() const { return cells_; }
    int ItemCount() const { return itemCount_; }
    ScrollView& Scroller() const;

    void describe(Fields& f) override;

protected:
    void onDestroy() override;

private:
    void InitMisc();
    void Init();
    void deriveCellSize();
    void InitChildren(int offset);
    void GetCell(int index, size_t position);
    Node& CreatePrefab();
    void InitContainer();
    void OnScroll();
    bool widenWindow(int firstLine, float scrolled);
    void ChangeToIndex(int from, int to);
    Vec2 Index2Position(int index) const;
    void SetPositionByIndex(UiRect& cell, int index) const;
    UiRect& ContainerRect() const;
    Axis axis() const { return axisOf(movement_); }

    std::vector<ScrollerCell> cells_;
    DataAdapterHandler onDataAdapter_;
    Ref<Node> prefab_;
    std::shared_ptr<Cacher> pool_;
    int itemCount_ = 0;
    ScrollerMovement movement_ = ScrollerMovement::Vertical;
    /// The items of a line, and the lines that have cells.
    int perLine_ = 1;
    int lines_ = 0;
    /// The distance from one cell to the next.
    Vec2 itemSize_{-1, -1};
    IndexWindow window_;
    bool cleared_ = false;
    bool inited_ = false;
};

}  // namespace legions
