#pragma once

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

    template <class Object, class... Args>
    Object* make(Args&&... args) {
        auto* object = new Object(std::forward<Args>(args)...);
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

    void adopt(GcObject* object, std::uint32_t hash);
    void file(LuaString* string);
    /// Files the strings that are marked as alive into that many buckets, and forgets the others.
    void refileStrings(std::size_t bucketCount);
    void sweep();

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
