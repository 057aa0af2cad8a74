/*
 * Keeps a short list of plain data inside the object and moves it to the heap once it outgrows
 * that room. `data_` points at the place in use, so that access needs no branch, and a `capacity_`
 * above N marks the heap. Growth goes through moveTo, which copies the bytes and switches both
 * fields. As `data_` may point into the object itself, copies and moves are written by hand:
 * copying the fields would leave a pointer into another list. Clearing keeps a heap block for
 * reuse.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace legions {

/// A list that keeps up to `N` entries within itself and takes memory of its own only beyond them. For the short
/// lists inside records that come by the hundred, where one allocation a list would cost more than reading the
/// entries. The entries are plain data, so that the list copies and moves them as bytes.
template <class T, std::uint32_t N>
class InlineList {
    static_assert(N > 0, "a list without inline room is a std::vector");
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "the entries are copied and dropped as bytes");

public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = T*;
    using const_iterator = const T*;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    /// Provided rather than defaulted, so that a record value-initialised does not zero the inline room.
    InlineList() noexcept {}
    explicit InlineList(size_type count) { resize(count); }
    InlineList(std::initializer_list<T> entries) { assign(entries.begin(), entries.end()); }
    template <std::input_iterator It>
    InlineList(It first, It last) {
        assign(first, last);
    }
    // Reserves for the other's size, not its capacity: a copy of a heap list that has shrunk to N
    // entries or fewer is inline again.
    InlineList(const InlineList& other) { assign(other.begin(), other.end()); }
    InlineList(InlineList&& other) noexcept { takeFrom(other); }
    ~InlineList() { release(); }

    InlineList& operator=(const InlineList& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    InlineList& operator=(InlineList&& other) noexcept {
        // Without this check, moving a list to itself would free the block that takeFrom is about
        // to take.
        if (this != &other) {
            release();
            takeFrom(other);
        }
        return *this;
    }
    InlineList& operator=(std::initializer_list<T> entries) {
        assign(entries.begin(), entries.end());
        return *this;
    }

    template <std::input_iterator It>
    void assign(It first, It last) {
        clear();
        // Reserves once when the range can be walked twice. A single-pass range would be used up
        // by counting it, so there the list grows as it reads.
        if constexpr (std::forward_iterator<It>) reserve(static_cast<size_type>(std::distance(first, last)));
        for (; first != last; ++first) push_back(*first);
    }
    void assign(std::initializer_list<T> entries) { assign(entries.begin(), entries.end()); }

    iterator begin() noexcept { return data_; }
    iterator end() noexcept { return data_ + size_; }
    const_iterator begin() const noexcept { return data_; }
    const_iterator end() const noexcept { return data_ + size_; }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }
    reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
    reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }

    T* data() noexcept { return data_; }
    const T* data() const noexcept { return data_; }
    size_type size() const noexcept { return size_; }
    size_type capacity() const noexcept { return capacity_; }
    bool empty() const noexcept { return size_ == 0; }

    // Unchecked: the index must be below the size, and front and back need at least one entry.
    // `at` checks and throws.
    T& operator[](size_type index) noexcept { return data_[index]; }
    const T& operator[](size_type index) const noexcept { return data_[index]; }
    T& at(size_type index) { return data_[checked(index)]; }
    const T& at(size_type index) const { return data_[checked(index)]; }
    T& front() noexcept { return data_[0]; }
    const T& front() const noexcept { return data_[0]; }
    T& back() noexcept { return data_[size_ - 1]; }
    const T& back() const noexcept { return data_[size_ - 1]; }

    void reserve(size_type wanted) {
        // Takes exactly the room asked for, with no spare, so reserving one more entry at a time
        // moves the list each time.
        if (wanted > capacity_) moveTo(wanted);
    }
    void shrink_to_fit() noexcept {}
    // Entries need no destructor, so dropping them is only a matter of the count.
    void clear() noexcept { size_ = 0; }

    template <class... Args>
    T& emplace_back(Args&&... args) {
        // With N = 4, the fifth entry moves the list to room for 8 and the ninth to room for 16.
        // Growing may free the old block before the new entry is built, so the arguments must not
        // refer to entries of this list.
        if (size_ == capacity_) moveTo(grownCapacity());
        T* made = std::construct_at(data_ + size_, std::forward<Args>(args)...);
        ++size_;
        return *made;
    }
    void push_back(const T& entry) {
        // A copy first: `entry` may be one of the entries that growing moves.
        const T copy = entry;
        emplace_back(copy);
    }
    // Needs an entry: on an empty list the unsigned size would wrap around.
    void pop_back() noexcept { --size_; }

    /// New entries start as `T{}` would.
    void resize(size_type count) {
        // Also guards the cast below, since a count beyond 32 bits exceeds any capacity and throws
        // in moveTo. Shrinking changes only the size.
        reserve(count);
        if (count > size_) std::uninitialized_value_construct(end(), data_ + count);
        size_ = static_cast<std::uint32_t>(count);
    }
    void resize(size_type count, const T& entry) {
        const T copy = entry;
        reserve(count);
        if (count > size_) std::uninitialized_fill(end(), data_ + count, copy);
        size_ = static_cast<std::uint32_t>(count);
    }

    iterator insert(const_iterator at, const T& entry) {
        const T copy = entry;
        // Kept as an index, because appending may move the entries and leave `at` pointing at the
        // old memory.
        const difference_type index = at - begin();
        emplace_back(copy);
        // The new entry was appended and is now turned into place: X inserted at 1 into A B C goes
        // from A B C X to A X B C.
        std::rotate(begin() + index, end() - 1, end());
        return begin() + index;
    }
    iterator erase(const_iterator at) { return erase(at, at + 1); }
    iterator erase(const_iterator first, const_iterator last) {
        T* const from = data_ + (first - data_);
        const T* const to = data_ + (last - data_);
        // The ranges may overlap, hence memmove. Erasing positions 1 and 2 of A B C D E moves D E
        // to position 1 and leaves a size of 3.
        std::memmove(static_cast<void*>(from), to, static_cast<std::size_t>(end() - to) * sizeof(T));
        size_ -= static_cast<std::uint32_t>(to - from);
        return from;
    }

    friend bool operator==(const InlineList& a, const InlineList& b) { return std::ranges::equal(a, b); }

private:
    T* inlineRoom() noexcept { return reinterpret_cast<T*>(room_); }
    // Holds because moveTo is called only for more than the present capacity, which is at least N.
    // A heap block of N entries or fewer would be taken for inline room and never freed.
    bool onHeap() const noexcept { return capacity_ > N; }

    size_type checked(size_type index) const {
        if (index >= size_)
            throw std::out_of_range("no entry " + std::to_string(index) + " in a list of " + std::to_string(size_));
        return index;
    }

    // Widened before doubling: where size_type has 64 bits, 2147483648 becomes 4294967296, which
    // moveTo refuses, instead of wrapping to 0.
    size_type grownCapacity() const { return static_cast<size_type>(capacity_) * 2; }

    /// Moves the entries to memory of their own for `wanted` entries.
    void moveTo(size_type wanted) {
        if (wanted > UINT32_MAX) throw std::length_error("an inline list cannot hold so many entries");
        // Allocated before anything changes, so that the list is intact if this throws.
        T* const heap = std::allocator<T>().allocate(wanted);
        if (size_ > 0) std::memcpy(static_cast<void*>(heap), data_, size_ * sizeof(T));
        // Frees the old block only after the copy. It leaves `size_` alone, so the count still
        // fits the moved entries.
        release();
        data_ = heap;
        capacity_ = static_cast<std::uint32_t>(wanted);
    }

    void release() noexcept {
        if (onHeap()) std::allocator<T>().deallocate(data_, capacity_);
        data_ = inlineRoom();
        capacity_ = N;
    }

    /// Leaves `other` empty and inline.
    void takeFrom(InlineList& other) noexcept {
        // This list must hold no heap block and be set to its inline room: the constructor's
        // defaults or release see to that, and the inline branch below relies on it. A heap block
        // just changes owner, while inline entries have to be copied.
        size_ = other.size_;
        if (other.onHeap()) {
            data_ = other.data_;
            capacity_ = other.capacity_;
            other.data_ = other.inlineRoom();
            other.capacity_ = N;
        } else if (size_ > 0) {
            std::memcpy(static_cast<void*>(inlineRoom()), other.data_, size_ * sizeof(T));
        }
        other.size_ = 0;
    }

    // Only the address of `room_` is taken here, so it does not matter that it is declared further
    // down.
    T* data_ = inlineRoom();
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = N;
    // Left uninitialised; only the first `size_` entries hold values, and only while the list is
    // inline.
    alignas(T) std::byte room_[N * sizeof(T)];
};

/// As std::erase_if does for a vector.
template <class T, std::uint32_t N, class Predicate>
std::size_t erase_if(InlineList<T, N>& list, Predicate predicate) {
    // Kept entries move to the front in their order, and the tail left behind is then cut off.
    const auto kept = std::remove_if(list.begin(), list.end(), predicate);
    const auto erased = static_cast<std::size_t>(list.end() - kept);
    list.erase(kept, list.end());
    return erased;
}

}  // namespace legions
