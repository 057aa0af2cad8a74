#pragma once

#include <span>
#include <vector>

#include "base/failure.h"

namespace legions {

/// Plain records in one array, addressed by id. Free ids form a stack, so the id freed last is handed out next. The
/// array grows in steps and never shrinks. `Slot` has a member `used`.
template <class Slot>
class SlotPool {
public:
    SlotPool(int initialSize, int growth) : initialSize_(initialSize), growth_(growth) {}

    /// The slot starts as a default record, with nothing left of its last occupant.
    int allocate() {
        if (freeIds_.empty()) grow();
        const int id = freeIds_.back();
        freeIds_.pop_back();
        slots_[id] = Slot{};
        slots_[id].used = true;
        return id;
    }

    /// False, and nothing happens, when the slot is not in use.
    bool free(int id) {
        if (!(*this)[id].used) return false;
        slots_[id] = Slot{};
        freeIds_.push_back(id);
        return true;
    }

    /// Throws for an id that was never handed out. The reference lasts until the next `allocate`.
    Slot& operator[](int id) { return slots_[checked(id)]; }
    const Slot& operator[](int id) const { return slots_[checked(id)]; }

    /// Every slot, used or not, in the order of their ids.
    std::span<Slot> slots() { return slots_; }
    int usedCount() const { return static_cast<int>(slots_.size() - freeIds_.size()); }

private:
    size_t checked(int id) const {
        if (static_cast<size_t>(id) >= slots_.size()) noSuchSlot(id);
        return static_cast<size_t>(id);
    }

    // Out of line and by value: formatting takes the id's address, and an inlined failure would keep the id in
    // memory on every access, where the store stalls the reload of the frame next to it.
    [[noreturn, gnu::noinline, gnu::cold]] static void noSuchSlot(int id) { fail("there is no slot {}", id); }

    void grow() {
        const int first = static_cast<int>(slots_.size());
        const int end = first + (first == 0 ? initialSize_ : growth_);
        slots_.resize(end);
        for (int id = first; id < end; ++id) freeIds_.push_back(id);
    }

    int initialSize_;
    int growth_;
    std::vector<Slot> slots_;
    std::vector<int> freeIds_;
};

}  // namespace legions
