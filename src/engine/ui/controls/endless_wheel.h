#pragma once

#include <functional>
#include <vector>

#include "engine/input/pointer_events.h"
#include "engine/object/component.h"

namespace legions {

class UiRect;

/// A vertical wheel of entries without end, dragged up and down and settling with one entry in its middle, as a
/// clock's hour is chosen. It shows `shown` entries at a time, made from its item template and reused as it turns;
/// the provider fills an item for any index, negative ones too. Dragging up brings the higher indexes in. Once it
/// has settled, at first and after every turn, it tells which item stands in the middle.
class EndlessWheel final : public Component, public DragHandler {
public:
    using Provider = std::function<void(Node& item, int index)>;
    using Snapped = std::function<void(Node& item)>;

    /// Starts the wheel with `first` in the middle; it fills its items at once and tells of them once settled.
    void initialize(Provider provider, Snapped snapped, int first = 0);

    /// The items shown, from the top down.
    const std::vector<Ref<Node>>& shownItems() const { return items_; }
    /// The item in the middle, once the wheel has items.
    Ref<Node> centredItem() const;
    int centredIndex() const;
    bool isSettled() const { return settled_; }

    /// Turns the wheel by whole entries, as a drag would, and lets it settle.
    void turn(int entries);

    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
    bool wantsDrag(Vec2 direction) const override;

    void describe(Fields& f) override;

protected:
    void update() override;

private:
    /// Each item at its place for the wheel's offset, filled again when its index has changed.
    void layout(bool refill);
    int topIndex() const;
    void reportIfSettled();

    Ref<Node> itemTemplate_;
    float itemHeight_ = 60;
    int shown_ = 3;
    /// Entries per second at which a released wheel moves to its nearest entry.
    float snapSpeed_ = 8;
    Provider provider_;
    Snapped snapped_;
    std::vector<Ref<Node>> items_;
    std::vector<int> indexes_;
    /// The index at the middle, fractional while the wheel moves.
    float offset_ = 0;
    bool dragging_ = false;
    bool settled_ = false;
    bool reported_ = false;
};

}  // namespace legions
