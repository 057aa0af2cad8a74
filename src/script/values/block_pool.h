#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace legions::lua {

/// Hands out blocks by size, carved from large slabs, and keeps the freed ones for the next blocks of their size. A
/// script loop may make and drop a table, a closure and an upvalue on every round, and a battle's scripts make most
/// of what they make before the heap first collects: the first slab holds all that, so that a running battle takes
/// nothing from the allocator, and later ones are taken as the live objects outgrow it.
class BlockPool {
public:
    explicit BlockPool(std::size_t firstSlabBytes) : nextSlabBytes_(firstSlabBytes) {}
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    ~BlockPool();

    /// The kind of block that holds that many bytes, or 0 for more than the pool keeps. Small blocks go by steps of
    /// the grain, larger ones by powers of two.
    static constexpr std::uint8_t sizeClass(std::size_t bytes) {
        if (bytes <= largestStepped) return static_cast<std::uint8_t>((bytes + grain - 1) / grain);
        if (bytes > largest) return 0;
        return static_cast<std::uint8_t>(steppedClasses + std::bit_width(bytes - 1) -
                                         std::bit_width(largestStepped - 1));
    }

    static constexpr std::size_t blockBytes(std::uint8_t sizeClass) {
        return sizeClass <= steppedClasses ? sizeClass * grain : largestStepped << (sizeClass - steppedClasses);
    }

    void* take(std::uint8_t sizeClass) {
        FreeBlock* block = free_[sizeClass];
        if (block == nullptr) return carve(blockBytes(sizeClass));
        free_[sizeClass] = block->next;
        return block;
    }

    void give(void* block, std::uint8_t sizeClass) { free_[sizeClass] = ::new (block) FreeBlock{free_[sizeClass]}; }

    /// As `take` and `give` for blocks of any size. Those too large for the kinds come from the allocator, and are
    /// kept by their size once given back.
    void* takeBytes(std::size_t bytes) {
        const std::uint8_t kind = sizeClass(bytes);
        return kind != 0 ? take(kind) : takeLarge(bytes);
    }

    void giveBytes(void* block, std::size_t bytes) {
        const std::uint8_t kind = sizeClass(bytes);
        if (kind != 0) return give(block, kind);
        large_.push_back({bytes, block});
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    static constexpr std::size_t grain = 16;
    static constexpr std::size_t largestStepped = 256;
    static constexpr std::uint8_t steppedClasses = largestStepped / grain;
    static constexpr std::size_t largest = 32 * 1024;
    static constexpr std::size_t laterSlabBytes = 256 * 1024;

    /// A block too large for the kinds: the parts of a large table. A loop that builds one anew on every round asks
    /// for the same few sizes again, and a kept block's pages need not be found and cleared again by the system.
    struct LargeBlock {
        std::size_t bytes;
        void* block;
    };

    void* takeLarge(std::size_t bytes);
    void* carve(std::size_t bytes);
    /// Keeps what is left of the slab as free blocks of the stepped sizes.
    void fileRest();

    /// With the 0 that no block has.
    static constexpr std::size_t classCount =
        steppedClasses + std::bit_width(largest) - std::bit_width(largestStepped) + 1;

    std::array<FreeBlock*, classCount> free_{};
    std::vector<void*> slabs_;
    std::vector<LargeBlock> large_;
    std::byte* rest_ = nullptr;
    std::byte* end_ = nullptr;
    std::size_t nextSlabBytes_;
};

/// Lets a standard container keep its items in a heap's pool.
template <class Item>
class PoolAllocator {
public:
    using value_type = Item;

    explicit PoolAllocator(BlockPool& pool) : pool_(&pool) {}
    template <class Other>
    PoolAllocator(const PoolAllocator<Other>& other) : pool_(other.pool_) {}

    Item* allocate(std::size_t count) { return static_cast<Item*>(pool_->takeBytes(count * sizeof(Item))); }
    void deallocate(Item* items, std::size_t count) { pool_->giveBytes(items, count * sizeof(Item)); }

    template <class Other>
    bool operator==(const PoolAllocator<Other>& other) const {
        return pool_ == other.pool_;
    }

private:
    template <class Other>
    friend class PoolAllocator;

    BlockPool* pool_;
};

}  // namespace legions::lua
