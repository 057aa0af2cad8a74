#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "localserver/world/transaction.h"

namespace legions::localserver {

/// Room for what a feature must remember beyond the snapshot, so that no shared header names any feature.
class FeatureData {
public:
    /// The one `T` here, made at its first use. While a request is answered, its transaction keeps a copy of it as
    /// it was before the request, once, so that a refusal can put it back.
    template <class T>
    T& data() {
        static_assert(KeepsItsOwnWay<T> || (std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T>),
                      "a refused request puts a feature's data back as it was: it copies, or keeps its own way");
        const size_t index = slotOf<T>();
        if (index >= slots_.size()) slots_.resize(index + 1);
        Slot& slot = slots_[index];
        if (!slot.value) slot.value = std::make_shared<T>();
        if (Transaction* transaction = Transaction::open()) transaction->keep<T>(slot.value, slot.keptIn);
        return *static_cast<T*>(slot.value.get());
    }

private:
    struct Slot {
        std::shared_ptr<void> value;
        /// The serial of the transaction that last kept a copy of it.
        uint64_t keptIn = 0;
    };

    /// Each type has its own place in every `FeatureData`: the bots read theirs at each of their acts, too often for
    /// a search by type.
    template <class T>
    static size_t slotOf() {
        static const size_t index = typesSeen().fetch_add(1);
        return index;
    }
    static std::atomic<size_t>& typesSeen() {
        static std::atomic<size_t> count{0};
        return count;
    }

    std::vector<Slot> slots_;
};

}  // namespace legions::localserver
