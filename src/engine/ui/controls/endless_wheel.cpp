/*
 * Keeps one fractional offset, the index at the wheel's middle, and derives all else from it:
 * which index each item shows and where it stands. Dragging changes the offset freely, update then
 * moves it to the nearest whole entry, and the settled item is reported once. initialize has to
 * come first, as it makes the items.
 */
#include "engine/ui/controls/endless_wheel.h"

#include <cmath>

#include "engine/runtime/time.h"
#include "engine/ui/layout/ui_rect.h"

namespace legions {

void EndlessWheel::initialize(Provider provider, Snapped snapped, int first) {
    provider_ = std::move(provider);
    snapped_ = std::move(snapped);
    offset_ = static_cast<float>(first);
    if (itemTemplate_) itemTemplate_->setActive(false);
    for (const Ref<Node>& item : items_)
        if (item) item->destroy();
    items_.clear();
    indexes_.clear();
    // One more than is shown, so that an entry coming in is ready before it shows.
    for (int i = 0; i < shown_ + 1 && itemTemplate_; ++i) {
        Node& item = itemTemplate_->copy(&node());
        item.setActive(true);
        items_.emplace_back(&item);
        // Only a placeholder; the refill below sets the real index, and is forced because an
        // item's index might really be 0.
        indexes_.push_back(0);
    }
    settled_ = true;
    reported_ = false;
    layout(true);
}

int EndlessWheel::topIndex() const {
    // Rounds down also below zero, where a plain cast would not. At offset 5 with three shown, the
    // items stand for 4, 5, 6 and 7.
    return static_cast<int>(std::floor(offset_)) - shown_ / 2;
}

Ref<Node> EndlessWheel::centredItem() const {
    const int centre = centredIndex();
    for (size_t i = 0; i < items_.size(); ++i)
        if (indexes_[i] == centre) return items_[i];
    return {};
}

int EndlessWheel::centredIndex() const {
    // Rounds halves away from zero, as std::round does where the wheel settles, so both name the
    // same entry.
    return static_cast<int>(std::lround(offset_));
}

void EndlessWheel::layout(bool refill) {
    const int top = topIndex();
    for (size_t i = 0; i < items_.size(); ++i) {
        const int index = top + static_cast<int>(i);
        // Items keep their order from the top, so when the offset passes a whole number every
        // index shifts and every item is filled again.
        if (refill || indexes_[i] != index) {
            indexes_[i] = index;
            if (provider_) provider_(*items_[i], index);
        }
        // Higher indexes lie further down; the middle entry sits at the wheel's centre.
        UiRect::of(*items_[i]).setAnchoredPosition(AxisY, (offset_ - static_cast<float>(index)) * itemHeight_);
    }
}

void EndlessWheel::turn(int entries) {
    // Rounding first makes a turn from between two entries land on a whole one. The wheel jumps
    // there at once, and the next update reports it unless a drag is under way.
    offset_ = std::round(offset_) + static_cast<float>(entries);
    settled_ = true;
    reported_ = false;
    layout(false);
}

void EndlessWheel::onDragBegin(const PointerEvent&) {
    dragging_ = true;
    settled_ = false;
}

void EndlessWheel::onDrag(const PointerEvent& event) {
    if (!dragging_ || itemHeight_ <= 0) return;
    const auto here = UiRect::of(*this).screenToLocal(event.position);
    const auto before = UiRect::of(*this).screenToLocal(event.position - event.delta);
    if (!here || !before) return;
    // Both points are converted to the wheel's own space, so the movement is in the units of
    // itemHeight: 30 up at a height of 60 adds half an entry.
    offset_ += (here->y - before->y) / itemHeight_;
    layout(false);
}

void EndlessWheel::onDragEnd(const PointerEvent&) {
    dragging_ = false;
}

bool EndlessWheel::wantsDrag(Vec2 direction) const {
    return std::abs(direction.y) >= std::abs(direction.x);
}

void EndlessWheel::update() {
    if (items_.empty()) return;
    if (!dragging_ && !settled_) {
        const float target = std::round(offset_);
        const float step = snapSpeed_ * Time::realDelta();
        // Takes the target itself once it is within a step, which prevents overshooting and makes
        // the equality test below exact. At 8 entries a second, a frame of 0.05 seconds moves 0.4,
        // so 5.3 goes straight to 5.
        offset_ = std::abs(target - offset_) <= step ? target : offset_ + (target > offset_ ? step : -step);
        settled_ = offset_ == target;
        if (settled_) reported_ = false;
        layout(false);
    }
    reportIfSettled();
}

void EndlessWheel::reportIfSettled() {
    if (!settled_ || reported_ || dragging_) return;
    // Set before the call, so that a listener that turns the wheel gets its new entry reported
    // too.
    reported_ = true;
    if (const Ref<Node> centre = centredItem(); centre && snapped_) snapped_(*centre);
}

void EndlessWheel::describe(Fields& f) {
    f.optional("item", itemTemplate_);
    f.field("itemHeight", itemHeight_);
    f.field("shown", shown_);
    f.field("snapSpeed", snapSpeed_);
}

LEGIONS_COMPONENT(EndlessWheel);

}  // namespace legions
