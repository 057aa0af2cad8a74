// The layout of the main screen's groups of buttons. Their buttons come and go with the player's situation, and
// however many there are, each must stay inside its group's area, clear of the panels around it.
#include <algorithm>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/node.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/ui_rect.h"
#include "ui/widgets/buttons/ui_clickable.h"

namespace legions {
namespace {

/// Below this the names would no longer be read; more buttons than fit then run into further lines.
constexpr float kSmallestScale = 0.6f;
constexpr int kScaleSteps = 12;

Axis across(Axis axis) {
    return axis == AxisX ? AxisY : AxisX;
}

/// The buttons in lines, rows from the top or columns from the left, in sibling order within each line. A line fills
/// from the end that the group is aligned to: in a row aligned right the last button stands at the right of the first
/// row, and those that do not fit go on to the next row. When the lines cannot hold them all, every button shrinks
/// alike until they do. A group sized by its buttons grows along its lines up to `most`, and shrinks them beyond.
class FittingFlow final : public LayoutGroup {
public:
    FittingFlow() : LayoutGroup({1, 1}) {}

    void describe(Fields& f) override {
        LayoutGroup::describe(f);
        f.field("columns", columns_);
        f.field("gap", gap_);
        f.field("lines", lines_);
        f.field("lineEnds", lineEnds_);
        f.field("most", most_);
    }

    float preferredLength(Axis axis) override {
        const Plan plan = planFor(axis == along() ? kUnbounded : room());
        const float length = (axis == along() ? plan.longest : plan.thickness()) + padding().total(axis);
        return axis == along() && most_ > 0 ? std::min(length, most_) : length;
    }

    /// The lines' room decides the scale. A group sized along its lines learns that room only when they are laid
    /// out, which may come after the buttons were placed across them: so they are placed across again, alike.
    void arrange(Axis axis) override {
        const Plan plan = planFor(room());
        if (axis == along()) arrangeAlong(plan);
        arrangeAcross(plan);
    }

private:
    static constexpr float kUnbounded = 1e9f;

    struct Plan {
        float scale = 1;
        float lineThickness = 0;
        float gapBetweenLines = 0;
        float longest = 0;
        std::vector<std::vector<UiRect*>> lines;

        float thickness() const {
            const auto count = static_cast<float>(lines.size());
            return count > 0 ? count * lineThickness + (count - 1) * gapBetweenLines : 0;
        }
    };

    Axis along() const { return columns_ ? AxisY : AxisX; }

    float room() const { return ownLength(along()) - padding().total(along()); }

    bool fromTheEnd() const { return leadingShare(along()) >= 0.5f; }

    /// The room that a line leaves free at the end it fills from, where something else reaches into the area.
    float lineEnd(size_t line) const { return line < lineEnds_.size() ? lineEnds_[line] : 0; }

    float lineRoom(float room, size_t line) const { return room - lineEnd(line); }

    bool fits(const Plan& plan) const { return lines_ <= 0 || static_cast<int>(plan.lines.size()) <= lines_; }

    Plan planFor(float room) {
        const Plan whole = linesAt(1, room);
        if (fits(whole)) return whole;
        float low = kSmallestScale;
        float high = 1;
        if (!fits(linesAt(low, room))) return linesAt(low, room);
        for (int step = 0; step < kScaleSteps; ++step) {
            const float middle = (low + high) / 2;
            (fits(linesAt(middle, room)) ? low : high) = middle;
        }
        return linesAt(low, room);
    }

    Plan linesAt(float scale, float room) {
        Plan plan{.scale = scale, .gapBetweenLines = gap_[across(along())] * scale};
        const float gap = gap_[along()] * scale;
        std::vector<UiRect*> children = items();
        if (fromTheEnd()) std::ranges::reverse(children);
        float used = 0;
        for (UiRect* child : children) {
            const float length = Layout::desiredLength(*child, along()) * scale;
            const float thickness = Layout::desiredLength(*child, across(along())) * scale;
            plan.lineThickness = std::max(plan.lineThickness, thickness);
            // A line takes at least one button, even one longer than the line.
            const bool full = !plan.lines.empty() && used + gap + length > lineRoom(room, plan.lines.size() - 1);
            if (plan.lines.empty() || full) {
                plan.lines.emplace_back();
                used = -gap;
            }
            plan.lines.back().push_back(child);
            used += gap + length;
            plan.longest = std::max(plan.longest, used + lineEnd(plan.lines.size() - 1));
        }
        if (fromTheEnd()) {
            for (auto& line : plan.lines) std::ranges::reverse(line);
        }
        return plan;
    }

    /// Where a child scaled about its pivot must be placed for its scaled box to begin at `start`.
    static float insetFor(const UiRect& child, Axis axis, float start, float length, float scale) {
        const float pivotFromLeading = axis == AxisX ? child.pivot().x : 1 - child.pivot().y;
        return start - length * pivotFromLeading * (1 - scale);
    }

    void arrangeAlong(const Plan& plan) {
        const Axis axis = along();
        const float gap = gap_[axis] * plan.scale;
        for (size_t line = 0; line < plan.lines.size(); ++line) {
            float length = -gap;
            for (UiRect* child : plan.lines[line]) length += gap + Layout::desiredLength(*child, axis) * plan.scale;
            const float spare = lineRoom(room(), line) - length;
            float position = padding().leading(axis) + spare * leadingShare(axis) + (fromTheEnd() ? 0 : lineEnd(line));
            for (UiRect* child : plan.lines[line]) {
                const float own = Layout::desiredLength(*child, axis);
                child->node().setLocalScale(Vec3(plan.scale, plan.scale, 1));
                // A button swells from the scale that it rests at, and comes back to it.
                if (const Ref<UIClickable> button = child->node().find<UIClickable>()) button->ResetScale();
                child->placeByLayout(axis, insetFor(*child, axis, position, own, plan.scale), own);
                position += own * plan.scale + gap;
            }
        }
    }

    /// The lines stand together where the group is aligned across them; each button is centred in its line.
    void arrangeAcross(const Plan& plan) {
        const Axis axis = across(along());
        const float spare = ownLength(axis) - padding().total(axis) - plan.thickness();
        const float first = padding().leading(axis) + spare * leadingShare(axis);
        for (size_t line = 0; line < plan.lines.size(); ++line) {
            const float start = first + static_cast<float>(line) * (plan.lineThickness + plan.gapBetweenLines);
            for (UiRect* child : plan.lines[line]) {
                const float own = Layout::desiredLength(*child, axis);
                const float centred = start + (plan.lineThickness - own * plan.scale) / 2;
                child->placeByLayout(axis, insetFor(*child, axis, centred, own, plan.scale), own);
            }
        }
    }

    bool columns_ = false;
    Vec2 gap_{0, 0};
    int lines_ = 0;
    std::vector<float> lineEnds_;
    float most_ = 0;
};
LEGIONS_COMPONENT(FittingFlow);

}  // namespace
}  // namespace legions
