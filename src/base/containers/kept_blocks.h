#pragma once

#include <array>
#include <cstddef>
#include <new>

namespace legions {

/// Small blocks that a thread keeps when they are freed, by size, and hands out again. For the objects and lists that
/// a running battle makes and drops all the time (projectiles, a legion that joins, the first listener of an event),
/// so that once a thread has been through a battle's peak it takes no new memory for them. A block freed on another
/// thread than the one that took it is kept there. The blocks go back to the system when their thread ends.
namespace keptBlocks {

/// The largest block that is kept; a larger one comes from the system and goes back to it.
inline constexpr std::size_t largest = 4096;

void* take(std::size_t size);
void give(void* block, std::size_t size) noexcept;
/// Keeps `count` blocks of `size` at hand, so that as many can be taken without allocating.
void reserve(std::size_t size, std::size_t count);
/// The blocks of `size` at hand.
std::size_t kept(std::size_t size);

}  // namespace keptBlocks

/// The blocks that a piece of work will take, gathered from its parts and then kept at hand at once. Blocks of one
/// length serve lists of several kinds, so the counts that the parts ask for add up.
class KeptRoom {
public:
    void add(std::size_t size, std::size_t count);
    /// Keeps as many of each size at hand as were added (see keptBlocks::reserve).
    void reserve() const;

private:
    std::array<std::size_t, keptBlocks::largest / 16> counts_{};
};

/// An allocator for the standard containers that takes its blocks from the thread's kept ones.
template <class T>
class KeptAllocator {
public:
    using value_type = T;

    KeptAllocator() noexcept = default;
    template <class U>
    KeptAllocator(const KeptAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > largestCount) throw std::bad_array_new_length();
        return static_cast<T*>(keptBlocks::take(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { keptBlocks::give(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const KeptAllocator<U>&) const noexcept {
        return true;
    }

private:
    static constexpr std::size_t largestCount = static_cast<std::size_t>(-1) / sizeof(T);
};

}  // namespace legions
