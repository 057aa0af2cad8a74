#pragma once

#include <array>
#include <bit>
#include <new>
#include <vector>

#include "script/values/objects.h"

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
        return static_cast<std::uint8_t>(steppedClasses + std::bit_width(bytes - 1) - std::bit_width(largestStepped - 1));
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

    /// As `take` and `give` for blocks of any size; those too large for the pool are the allocator's.
    void* takeBytes(std::size_t bytes) {
        const std::uint8_t kind = sizeClass(bytes);
        return kind != 0 ? take(kind) : ::operator new(bytes);
    }

    void giveBytes(void* block, std::size_t bytes) {
        const std::uint8_t kind = sizeClass(bytes);
        if (kind != 0) return give(block, kind);
        ::operator delete(block);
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

    void* carve(std::size_t bytes);
    /// Keeps what is left of the slab as free blocks of the stepped sizes.
    void fileRest();

    /// With the 0 that no block has.
    static constexpr std::size_t classCount =
        steppedClasses + std::bit_width(largest) - std::bit_width(largestStepped) + 1;

    std::array<FreeBlock*, classCount> free_{};
    std::vector<void*> slabs_;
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

/// Owns the objects of one interpreter and frees the unreachable ones by mark and sweep. Allocating never collects:
/// the machine does, at points where everything alive can be reached from its roots.
class Heap {
public:
    Heap();
    Heap(const Heap&) = delete;
    Heap& operator=(const Heap&) = delete;
    ~Heap();

    /// An object whose class is `pooled` takes a block that the pool keeps; it must have no base but GcObject, so
    /// that the block and the object start at the same address. One that is `partsPooled` is given the pool first,
    /// for the parts that it allocates.
    template <class Object, class... Args>
    Object* make(Args&&... args) {
        Object* object;
        if constexpr (requires { Object::pooled; }) {
            constexpr std::uint8_t sizeClass = BlockPool::sizeClass(sizeof(Object));
            static_assert(sizeClass != 0, "too large for the pool");
            void* block = blocks_.take(sizeClass);
            try {
                if constexpr (requires { Object::partsPooled; }) {
                    object = ::new (block) Object(blocks_, std::forward<Args>(args)...);
                } else {
                    object = ::new (block) Object(std::forward<Args>(args)...);
                }
            } catch (...) {
                blocks_.give(block, sizeClass);
                throw;
            }
            object->sizeClass_ = sizeClass;
        } else {
            object = new Object(std::forward<Args>(args)...);
        }
        adopt(object, ++lastSerial_);
        return object;
    }

    /// Strings take no serial: whether one is made anew depends on the collector, which scripts must not see.
    LuaString* string(std::u16string_view units);
    LuaString* string(std::string_view utf8);

    /// For an object that has grown since it was made.
    void noteGrowth(std::size_t bytes) { allocated_ += bytes; }
    bool wantsCollection() const { return allocated_ > threshold_; }

    /// Frees every object that cannot be reached from `root`.
    void collect(GcObject& root);

    void mark(const TValue& value) {
        if (value.isObject()) mark(value.OValue);
    }

    void mark(GcObject* object) {
        if (object == nullptr || object->epoch_ == epoch_) return;
        object->epoch_ = epoch_;
        untraced_.push_back(object);
    }

private:
    static constexpr std::size_t smallestThreshold = std::size_t{1} << 20;
    /// The blocks that the objects of a first threshold take, with room for their rounding up.
    static constexpr std::size_t firstSlabBytes = 2 * smallestThreshold;

    void adopt(GcObject* object, std::uint32_t hash);
    void release(GcObject* object);
    void file(LuaString* string);
    /// Files the strings that are marked as alive into that many buckets, and forgets the others.
    void refileStrings(std::size_t bucketCount);
    void sweep();

    BlockPool blocks_;
    /// Holds the units of a UTF-8 text while it is looked up.
    std::u16string scratch_;
    GcObject* newest_ = nullptr;
    std::vector<GcObject*> untraced_;
    std::vector<LuaString*> buckets_;
    std::size_t stringCount_ = 0;
    std::size_t allocated_ = 0;
    std::size_t threshold_ = smallestThreshold;
    std::uint32_t lastSerial_ = 0;
    /// Flips at the start of a collection, which unmarks every object at once.
    bool epoch_ = false;
};

}  // namespace legions::lua
