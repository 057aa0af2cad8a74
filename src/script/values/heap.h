#pragma once

#include <new>
#include <vector>

#include "script/values/block_pool.h"
#include "script/values/objects.h"

namespace legions::lua {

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

    /// Passes over the serials of that many objects, as if they were made.
    void passSerials(std::uint32_t count) { lastSerial_ += count; }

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
