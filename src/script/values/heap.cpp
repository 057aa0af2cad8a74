#include "script/values/heap.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "script/text/conversions.h"
#include "script/text/text_units.h"

namespace legions::lua {
namespace {

constexpr std::size_t fewestBuckets = 512;

/// FNV-1a over the units, with its upper half folded in because tables use only the low bits. It decides the order
/// in which scripts walk string keys: changing it changes the course of recorded battles.
std::uint32_t hashOf(std::u16string_view units) {
    std::uint32_t hash = 2166136261u;
    for (const char16_t unit : units) hash = (hash ^ unit) * 16777619u;
    return hash ^ hash >> 16;
}

/// As `==`, whose comparison of 16-bit units goes a unit at a time; a text is often found again whole, and long.
bool sameUnits(std::u16string_view one, std::u16string_view other) {
    return one.size() == other.size() && std::memcmp(one.data(), other.data(), one.size() * sizeof(char16_t)) == 0;
}

}  // namespace

Heap::Heap() : blocks_(firstSlabBytes), buckets_(fewestBuckets) {}

Heap::~Heap() {
    while (newest_ != nullptr) release(std::exchange(newest_, newest_->older_));
}

LuaString* Heap::string(std::u16string_view units) {
    checkStringLength(units.size());
    const std::uint32_t hash = hashOf(units);
    for (LuaString* known = buckets_[hash & (buckets_.size() - 1)]; known != nullptr; known = known->nextInBucket_) {
        if (known->hash() == hash && sameUnits(known->units(), units)) return known;
    }
    if (stringCount_ >= buckets_.size()) refileStrings(buckets_.size() * 2);
    // Most strings are short, and many live for a moment, such as the pieces of a text taken apart.
    const std::uint8_t sizeClass = BlockPool::sizeClass(LuaString::blockSize(units.size()));
    void* block = blocks_.takeBytes(LuaString::blockSize(units.size()));
    LuaString* made = LuaString::make(block, units);
    made->sizeClass_ = sizeClass;
    made->isString_ = true;
    adopt(made, hash);
    file(made);
    return made;
}

LuaString* Heap::string(std::string_view utf8) {
    unitsOf(utf8, scratch_);
    return string(std::u16string_view(scratch_));
}

void Heap::adopt(GcObject* object, std::uint32_t hash) {
    object->hash_ = hash;
    object->epoch_ = epoch_;
    object->older_ = std::exchange(newest_, object);
    allocated_ += object->footprint();
}

void Heap::release(GcObject* object) {
    const std::uint8_t sizeClass = object->sizeClass_;
    if (sizeClass == 0) return delete object;
    object->~GcObject();
    blocks_.give(object, sizeClass);
}

void Heap::file(LuaString* string) {
    string->nextInBucket_ = std::exchange(buckets_[string->hash() & (buckets_.size() - 1)], string);
    ++stringCount_;
}

void Heap::refileStrings(std::size_t bucketCount) {
    const auto chains = std::exchange(buckets_, std::vector<LuaString*>(bucketCount));
    stringCount_ = 0;
    for (LuaString* next : chains) {
        while (next != nullptr) {
            LuaString* string = std::exchange(next, next->nextInBucket_);
            if (string->epoch_ == epoch_) file(string);
        }
    }
}

void Heap::collect(GcObject& root) {
    epoch_ = !epoch_;
    allocated_ = 0;
    mark(&root);
    while (!untraced_.empty()) {
        GcObject* object = untraced_.back();
        untraced_.pop_back();
        object->trace(*this);
        allocated_ += object->footprint();
    }
    // The live strings are filed again as the sweep passes them, in the order in which they lie in memory: a walk
    // along the chains of their buckets would visit them in no order at all.
    buckets_.assign(std::max(fewestBuckets, std::bit_ceil(stringCount_)), nullptr);
    stringCount_ = 0;
    sweep();
    threshold_ = std::max(smallestThreshold, allocated_ * 2);
}

void Heap::sweep() {
    GcObject** link = &newest_;
    while (GcObject* object = *link) {
        if (object->epoch_ == epoch_) {
            if (object->isString_) file(static_cast<LuaString*>(object));
            link = &object->older_;
        } else {
            *link = object->older_;
            release(object);
        }
    }
}

}  // namespace legions::lua
