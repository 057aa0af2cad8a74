#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace legions::localserver {

/// Room for what a feature must remember beyond the snapshot, so that no shared header names any feature.
class FeatureData {
public:
    /// The one `T` here, made at its first use.
    template <class T>
    T& data() {
        const size_t index = slotOf<T>();
        if (index >= slots_.size()) slots_.resize(index + 1);
        std::shared_ptr<void>& slot = slots_[index];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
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

    std::vector<std::shared_ptr<void>> slots_;
};

}  // namespace legions::localserver
