/*
 * Works out how long a group would like to be and where its children go, one axis per call.
 * Measuring starts from the children: `preferredLength` adds up or compares their desired lengths,
 * while `arrange` divides the group's own length and hands each child its share through
 * `placeByLayout`. Both take their children from `items`, so hidden children and overlays count in
 * neither. Setters only store a value and mark the layout dirty; the new places come when the
 * layout runs. Widths must be settled before heights, since a grid may derive its number of rows
 * from its own width.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>

#include "engine/object/component.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/ui_rect.h"

namespace legions {
namespace {

Sizing sizingOf(const UiRect* rect, Axis axis) {
    return rect->placement().length[axis].sizing;
}

// The minimum is applied last and so wins over a smaller maximum: length 40 with maximum 30 and
// minimum 50 gives 50. With the default minimum of 0, a negative share becomes 0.
float limited(const UiRect* rect, Axis axis, float length) {
    return std::max(std::min(length, rect->placement().maxSize[axis]), rect->placement().minSize[axis]);
}

// Three children with a gap of 8 need 16. The test for more than one also keeps `count - 1` from
// wrapping around when there are no children.
float gapsBetween(size_t count, float gap) {
    return count > 1 ? gap * static_cast<float>(count - 1) : 0.0f;
}

// Seven children in lines of three need (7 + 2) / 3 = 3 lines, and no children need none. The
// divisor must be above zero.
int divideRoundingUp(size_t count, int divisor) {
    return (static_cast<int>(count) + divisor - 1) / divisor;
}

}  // namespace

void LayoutGroup::setPadding(const Insets& padding) {
    padding_ = padding;
    markDirty();
}

void LayoutGroup::setAlignment(Vec2 alignment) {
    alignment_ = alignment;
    markDirty();
}

void LayoutGroup::onEnable() {
    markDirty();
}

void LayoutGroup::onDisable() {
    markDirty();
}

// Asks for `activeSelf` rather than for activity in the whole tree, so a group under a hidden
// ancestor can still be laid out. `UiRect::of` gives a rectangle to a child that has none, so this
// call can add components.
std::vector<UiRect*> LayoutGroup::items() const {
    std::vector<UiRect*> result;
    for (Node* child : node().children()) {
        if (!child->activeSelf()) continue;
        UiRect& rect = UiRect::of(*child);
        if (!rect.placement().overlay) result.push_back(&rect);
    }
    return result;
}

float LayoutGroup::ownLength(Axis axis) const {
    return UiRect::of(*this).currentSize()[axis];
}

// Alignments count upwards from the bottom, but places are measured from the top, hence the flip:
// an alignment of 1 on the y axis leaves no spare room before the children.
float LayoutGroup::leadingShare(Axis axis, std::optional<Vec2> ownChoice) const {
    const Vec2 alignment = ownChoice.value_or(alignment_);
    return axis == AxisX ? alignment.x : 1 - alignment.y;
}

void LayoutGroup::markDirty() {
    Layout::markDirty(UiRect::of(*this));
}

void LinearGroup::setGap(float gap) {
    gap_ = gap;
    markDirty();
}

// Lengths add up along the direction, and the largest counts across it. Children 40 and 60 wide
// with a gap of 10 and padding of 5 on each side make a row 120 wide, but a column 70 wide.
float LinearGroup::preferredLength(Axis axis) {
    const auto children = items();
    float length = 0;
    for (UiRect* child : children) {
        const float outer = Layout::desiredLength(*child, axis) + child->placement().margin.total(axis);
        length = axis == direction_ ? length + outer : std::max(length, outer);
    }
    if (axis == direction_) length += gapsBetween(children.size(), gap_);
    return length + padding().total(axis);
}

void LinearGroup::arrange(Axis axis) {
    if (axis == direction_) {
        arrangeAlong();
    } else {
        arrangeAcross(axis);
    }
}

// Expects `room` without padding, gaps and margins. The first pass takes off what the children ask
// for, with filling children asking for 0; the second can then divide what is left, which is
// negative when the children do not fit.
std::vector<float> LinearGroup::shareOut(const std::vector<UiRect*>& children, float room) const {
    std::vector<float> lengths;
    float weights = 0;
    float shrinkable = 0;
    for (UiRect* child : children) {
        const Length wish = child->placement().length[direction_];
        lengths.push_back(wish.sizing == Sizing::Fill ? 0 : Layout::desiredLength(*child, direction_));
        room -= lengths.back();
        if (wish.sizing == Sizing::Fill) weights += wish.value;
        if (wish.sizing == Sizing::Unset) shrinkable += lengths.back();
    }
    for (size_t i = 0; i < children.size(); ++i) {
        const Length wish = children[i]->placement().length[direction_];
        if (wish.sizing == Sizing::Fill && weights > 0) {
            // With 300 to share, a fixed child of 100 and weights 1 and 3, the filling children
            // get 50 and 150. What a limit cuts off is not passed on to the siblings;
            // `arrangeAlong` counts it as spare room.
            lengths[i] = limited(children[i], direction_, room * wish.value / weights);
        } else if (wish.sizing == Sizing::Unset && direction_ == AxisX && room < -0.01f && shrinkable > 0) {
            // A crowded row narrows its texts, which then wrap or shrink.
            lengths[i] = limited(children[i], direction_, lengths[i] * (1 + room / shrinkable));
        }
    }
    return lengths;
}

void LinearGroup::arrangeAlong() {
    const auto children = items();
    float room = ownLength(direction_) - padding().total(direction_) - gapsBetween(children.size(), gap_);
    for (const UiRect* child : children) room -= child->placement().margin.total(direction_);
    const auto lengths = shareOut(children, room);
    // From here on `room` is the spare space. Two children of 40 with a gap of 10 in a column of
    // 200 leave 110, so centred ones start 55 from the top. If it is negative, centred children
    // stick out at both ends.
    for (const float length : lengths) room -= length;

    float position = padding().leading(direction_) + room * leadingShare(direction_);
    for (size_t i = 0; i < children.size(); ++i) {
        const Insets& margin = children[i]->placement().margin;
        children[i]->placeByLayout(direction_, position + margin.leading(direction_), lengths[i]);
        position += lengths[i] + margin.total(direction_) + gap_;
    }
}

void LinearGroup::arrangeAcross(Axis axis) {
    for (UiRect* child : items()) {
        const RectPlacement& placement = child->placement();
        const float room = ownLength(axis) - padding().total(axis) - placement.margin.total(axis);
        const Sizing sizing = sizingOf(child, axis);
        // A child that names its own point keeps its size instead of being stretched, unless it
        // asks to fill.
        const bool stretched = sizing == Sizing::Fill || (sizing == Sizing::Unset && stretch_ && !placement.at);
        float length = stretched ? 0 : Layout::desiredLength(*child, axis);
        // A child with neither a size nor content would vanish.
        if (stretched || (length == 0 && sizing == Sizing::Unset)) length = limited(child, axis, room);
        const float inset = padding().leading(axis) + placement.margin.leading(axis);
        // The child's own point overrides the group's alignment here. A stretched child has no
        // spare room left, so the share matters to it only when a limit made it differ from the
        // room.
        child->placeByLayout(axis, inset + (room - length) * leadingShare(axis, placement.at), length);
    }
}

// Settles first because a cell that is a share of the grid depends on the grid's final size.
Vec2 Grid::cellSize() const {
    Layout::settle(UiRect::of(*this));
    const auto children = items();
    return {cellLength(children, AxisX), cellLength(children, AxisY)};
}

void Grid::setCellSize(Vec2 size) {
    cell_ = size;
    markDirty();
}

void Grid::setGap(Vec2 gap) {
    gap_ = gap;
    markDirty();
}

void Grid::setColumns(int columns) {
    columns_ = columns;
    markDirty();
}

// A positive number of rows takes precedence over the columns when lines are counted, and makes
// the children run down each column first.
void Grid::setRows(int rows) {
    rows_ = rows;
    markDirty();
}

float Grid::preferredLength(Axis axis) {
    const auto children = items();
    // With no limit on either side, the grid would like to be one row.
    const bool oneRow = axis == AxisX && columns_ <= 0 && rows_ <= 0;
    const int lines = oneRow ? static_cast<int>(children.size()) : lineCount(children, axis);
    // Does not use `cellLength`, which may divide the grid's present length; the wish would then
    // depend on the size it is meant to decide. Seven children in three columns, with cells of 50
    // and gaps of 10, want a height of 50 * 3 + 20 = 170.
    return span(lines, cell_[axis] > 0 ? cell_[axis] : largestChild(children, axis), axis) + padding().total(axis);
}

void Grid::arrange(Axis axis) {
    const auto children = items();
    const float cell = cellLength(children, axis);
    const int columns = lineCount(children, AxisX);
    // Only lines in use are aligned: two children in a grid of five columns are centred as a block
    // of two. Margins play no part in a grid.
    const int usedLines = std::min(lineCount(children, axis), static_cast<int>(children.size()));
    const float spare = ownLength(axis) - padding().total(axis) - span(usedLines, cell, axis);
    const float start = padding().leading(axis) + spare * leadingShare(axis);
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        // With two rows, child 3 goes to column 1, row 1; with three columns, child 4 does.
        // `columns` is at least 1 whenever it is the divisor.
        const int column = rows_ > 0 ? i / rows_ : i % columns;
        const int row = rows_ > 0 ? i % rows_ : i / columns;
        const auto line = static_cast<float>(axis == AxisX ? column : row);
        children[i]->placeByLayout(axis, start + line * (cell + gap_[axis]), cell);
    }
}

// A given size comes first, then an equal share, which needs both a set number of lines and a
// child that fills or has no size. Otherwise the largest child decides, and an empty grid gets 0.
float Grid::cellLength(const std::vector<UiRect*>& children, Axis axis) const {
    if (cell_[axis] > 0) return cell_[axis];
    const int lines = axis == AxisX ? columns_ : rows_;
    const bool fills = std::ranges::any_of(children, [axis](const UiRect* child) {
        return sizingOf(child, axis) == Sizing::Fill || sizingOf(child, axis) == Sizing::Unset;
    });
    if (lines <= 0 || !fills) return largestChild(children, axis);
    // A span of cells of length 0 is the gaps alone: 320 wide with padding of 10 on both sides,
    // three columns and gaps of 15 gives (300 - 30) / 3 = 90.
    return (ownLength(axis) - padding().total(axis) - span(lines, 0, axis)) / static_cast<float>(lines);
}

float Grid::largestChild(const std::vector<UiRect*>& children, Axis axis) const {
    float largest = 0;
    for (UiRect* child : children) largest = std::max(largest, Layout::desiredLength(*child, axis));
    return largest;
}

int Grid::lineCount(const std::vector<UiRect*>& children, Axis axis) const {
    if (rows_ > 0) return axis == AxisY ? rows_ : divideRoundingUp(children.size(), rows_);
    int columns = columns_;
    if (columns <= 0) {
        const float pitch = std::max(cellLength(children, AxisX) + gap_.x, 1.0f);
        // The last column needs no gap after it, so one gap is added to the width: 270 holds four
        // cells of 60 with gaps of 10, as 280 / 70 = 4. The 0.01 absorbs rounding, and the minimum
        // pitch of 1 prevents a division by zero.
        columns = std::max(1, static_cast<int>((ownLength(AxisX) - padding().total(AxisX) + gap_.x + 0.01f) / pitch));
    }
    return axis == AxisX ? columns : divideRoundingUp(children.size(), columns);
}

float Grid::span(int lines, float cell, Axis axis) const {
    return cell * static_cast<float>(lines) + gapsBetween(static_cast<size_t>(lines), gap_[axis]);
}

void LayoutGroup::describe(Fields& f) {
    f.needs<UiRect>();
    f.field("padding", padding_);
    f.shorthand("align", &LayoutGroup::readAlignment);
    f.copied(alignment_);
}

// The direction is not among the fields, since the constructors of `Row` and `Column` decide it.
void LinearGroup::describe(Fields& f) {
    LayoutGroup::describe(f);
    f.field("gap", gap_);
    f.field("stretch", stretch_);
}

void Grid::describe(Fields& f) {
    LayoutGroup::describe(f);
    f.field("cell", cell_);
    f.field("gap", gap_);
    f.field("columns", columns_);
    f.field("rows", rows_);
}

LEGIONS_COMPONENT(Row);
LEGIONS_COMPONENT(Column);
LEGIONS_COMPONENT(Grid);

}  // namespace legions
