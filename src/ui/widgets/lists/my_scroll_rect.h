#pragma once

#include <deque>

#include "ui/widgets/lists/recycle_scroller.h"

namespace legions {

/// A recycling grid that fits as many cells into a line as the view allows, and moves whole rows from one edge to the
/// other as the view scrolls vertically. It lays itself out two frames after it is given items.
class MyScrollRect final : public Component {
public:
    void Initialize(Node& cellTemplate, DataAdapterHandler adapter, int cellCount);
    void AddCell(Node& cellTemplate, DataAdapterHandler adapter);
    /// The live cells in item order.
    const std::deque<Ref<UiRect>>& cells() const { return m_Cells; }

    /// The child's scale, size and centre in the space of an ancestor.
    static Vec3 GetScale(const Node& ancestor, const UiRect& child);
    static Vec2 GetSizeDelta(const Node& ancestor, const UiRect& child);
    static Vec3 GetPosition(const Node& ancestor, const UiRect& child);

    void describe(Fields& f) override;

private:
    void onEnable() override;
    void refreshSoon();
    Routine refreshLater();
    void Refresh();
    void onScrolled();
    void CreateCell();
    void bind(UiRect& cell, int index);
    Vec2 nodeOf(int index) const;
    int endIndex() const { return m_StartIndex + static_cast<int>(m_Cells.size()); }
    ScrollView& scrollRect() const;

    Ref<UiRect> m_CellGrid;
    Insets m_Padding;
    Vec2 m_CellSize{100, 100};
    Vec2 m_Spacing{0, 0};
    /// Horizontal fills rows first.
    ScrollerMovement m_StartAxis = ScrollerMovement::Horizontal;

    Ref<Node> m_Cell;
    DataAdapterHandler m_OnDataAdapter;
    int m_CellCount = 0;
    int perLine_ = 1;
    std::deque<Ref<UiRect>> m_Cells;
    int m_StartIndex = 0;
    bool needsRefresh_ = false;
};

}  // namespace legions
