/*
 * Wraps a vector whose limit and behaviour when full are fixed at construction. Adding checks the
 * length first and may make room at the front, while removal by value runs through the search and
 * then removal by position. Items are compared with `==`, and erasing shifts those behind forward.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "base/containers/sort.h"
#include "base/failure.h"

namespace legions {

/// A list with a maximum length, which only `Add` applies.
template <class T>
class LimitLengthList {
public:
    enum class LimitMode { RemoveFirst, DoNotAdd };

    LimitLengthList(LimitMode mode, int limitNum) : mode_(mode), limitNum_(limitNum) {
        if (limitNum < 1) fail("a limited list needs room for one item at least, not {}", limitNum);
        // The room is taken at once, so that adding up to the limit does not move the items.
        list_.reserve(limitNum + 1);
    }

    // With a limit of 3 and 1, 2, 3 in the list, adding 4 leaves 2, 3, 4 under `RemoveFirst`;
    // under `DoNotAdd` the 4 is dropped without notice to the caller.
    void Add(T item) {
        if (IsFulled()) {
            if (mode_ == LimitMode::DoNotAdd) return;
            RemoveAt(0);
        }
        list_.push_back(std::move(item));
    }

    void Insert(int index, T item) {
        // An index equal to the count is valid here and appends.
        if (index < 0 || index > Count()) fail("no position {} in a list of {}", index, Count());
        list_.insert(list_.begin() + index, std::move(item));
    }

    void RemoveAt(int index) {
        if (index < 0 || index >= Count()) fail("no position {} in a list of {}", index, Count());
        list_.erase(list_.begin() + index);
    }

    // Takes out the first equal item only; later duplicates stay.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    /// -1 when the item is not there.
    int IndexOf(const T& item) const {
        const auto found = std::find(list_.begin(), list_.end(), item);
        return found == list_.end() ? -1 : static_cast<int>(found - list_.begin());
    }

    template <class Compare>
    void Sort(Compare comparison) {
        stableSort(list_, comparison);
    }

    bool IsFulled() const { return Count() == limitNum_; }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int Count() const { return static_cast<int>(list_.size()); }
    void Clear() { list_.clear(); }
    // A negative index becomes a huge unsigned one, so `at` throws std::out_of_range for it too.
    T& operator[](int index) { return list_.at(index); }
    const T& operator[](int index) const { return list_.at(index); }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

private:
    LimitMode mode_;
    int limitNum_;
    std::vector<T> list_;
};

}  // namespace legions
