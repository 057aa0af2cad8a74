#pragma once

#include <optional>
#include <vector>

#include "engine/object/component.h"
#include "engine/ui/layout/placement.h"

namespace legions {

class UiRect;

/// Places the shown children of its node. A subclass answers for one axis at a time: widths first, then heights.
class LayoutGroup : public Component {
public:
    /// The length that the children need, padding included.
    virtual float preferredLength(Axis axis) = 0;
    /// Gives each child its place and length, through `UiRect::placeByLayout`.
    virtual void arrange(Axis axis) = 0;

    const Insets& padding() const { return padding_; }
    void setPadding(const Insets& padding);
    /// Where the children gather when there is room to spare; (0, 0) is the lower left corner.
    void setAlignment(Vec2 alignment);

    void describe(Fields& f) override;

protected:
    explicit LayoutGroup(Vec2 alignment = {0, 1}) : alignment_(alignment) {}

    void onEnable() override;
    void onDisable() override;

    /// The active children that are not overlays, in order.
    std::vector<UiRect*> items() const;
    float ownLength(Axis axis) const;
    /// How much of the spare room goes before the children, counted from the left or the top.
    float leadingShare(Axis axis, std::optional<Vec2> ownChoice = std::nullopt) const;
    void markDirty();

private:
    void readAlignment(std::string_view text) { alignment_ = parseAlignment(text); }

    Insets padding_;
    Vec2 alignment_;
};

/// Children one after the other along an axis.
class LinearGroup : public LayoutGroup {
public:
    float gap() const { return gap_; }
    void setGap(float gap);

    float preferredLength(Axis axis) override;
    void arrange(Axis axis) override;

    void describe(Fields& f) override;

protected:
    LinearGroup(Axis direction, Vec2 alignment) : LayoutGroup(alignment), direction_(direction) {}

private:
    std::vector<float> shareOut(const std::vector<UiRect*>& children, float room) const;
    void arrangeAlong();
    void arrangeAcross(Axis axis);

    Axis direction_;
    float gap_ = 0;
    /// Children without a size fill the group crosswise.
    bool stretch_ = direction_ == AxisY;
};

/// Children from left to right, centred vertically.
class Row final : public LinearGroup {
public:
    Row() : LinearGroup(AxisX, {0, 0.5f}) {}
};

/// Children from top to bottom; those without a width are as wide as the column.
class Column final : public LinearGroup {
public:
    Column() : LinearGroup(AxisY, {0.5f, 1}) {}
};

/// Children in equal cells, filling row after row, or column after column when the number of rows is given.
class Grid final : public LayoutGroup {
public:
    /// The size of a cell. Where none is given it is that of the largest child, or, for children that fill, an equal
    /// share of the grid.
    Vec2 cellSize() const;
    Vec2 gap() const { return gap_; }
    void setCellSize(Vec2 size);
    void setGap(Vec2 gap);
    /// 0 for as many as fit.
    void setColumns(int columns);
    void setRows(int rows);

    float preferredLength(Axis axis) override;
    void arrange(Axis axis) override;

    void describe(Fields& f) override;

private:
    float cellLength(const std::vector<UiRect*>& children, Axis axis) const;
    float largestChild(const std::vector<UiRect*>& children, Axis axis) const;
    int lineCount(const std::vector<UiRect*>& children, Axis axis) const;
    float span(int lines, float cell, Axis axis) const;

    Vec2 cell_{0, 0};
    Vec2 gap_{0, 0};
    int columns_ = 0;
    int rows_ = 0;
};

}  // namespace legions
