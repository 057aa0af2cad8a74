#pragma once

#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/object/component.h"

// Filling a container with copies of a cell template. The template may be an inactive child of the container.
namespace legions {

/// A new active copy at the end of the container.
Node& addCell(Node& container, Node& cellTemplate);

template <class Cell>
Cell& addCell(Node& container, Cell& cellTemplate) {
    return addCell(container, cellTemplate.node()).template get<Cell>();
}

/// Destroys the container's children but the template. They leave the container at once.
void clearCells(Node& container, const Node& cellTemplate);

/// Replaces the container's cells by one for each entry: `fillCells(*m_Grid, *m_Cell, members, &Cell::show)`.
template <class Cell, class Entries, class Fill>
std::vector<Ref<Cell>> fillCells(Node& container, Cell& cellTemplate, const Entries& entries, Fill fill) {
    if constexpr (std::is_same_v<Cell, Node>) {
        clearCells(container, cellTemplate);
    } else {
        clearCells(container, cellTemplate.node());
    }
    std::vector<Ref<Cell>> cells;
    for (const auto& entry : entries) {
        Cell& cell = addCell(container, cellTemplate);
        cells.emplace_back(&cell);
        std::invoke(fill, cell, entry);
    }
    return cells;
}

/// Paints the graphics of the container's shown children in two alternating colours, and appends plain rows until
/// there are `minRows`. Call it again after adding, removing, hiding or sorting cells.
class Stripes final : public Component {
public:
    void refresh();
    /// The same for a list whose filter hides some of its rows: every row keeps its place in the alternation and among
    /// the `minRows`, so that the stripes begin on the list's first row, shown or not. `rows` are in their order; the
    /// first takes the even colour if `firstEven`.
    void refresh(const std::vector<Ref<Node>>& rows, bool firstEven);

    void describe(Fields& f) override;

private:
    void showBlanks(size_t count);
    /// Paints the shown blanks, which follow the rows, from that place on.
    void paintBlanks(size_t place, bool firstEven);
    const Color& colourAt(size_t place, bool firstEven) const;

    Color odd_{0, 0, 0, 0.22f};
    Color even_{0, 0, 0, 0.08f};
    int minRows_ = 0;
    float rowHeight_ = 60;
    std::vector<Ref<Node>> blanks_;
};

}  // namespace legions
