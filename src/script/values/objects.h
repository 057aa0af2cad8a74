#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "script/values/block_pool.h"
#include "script/values/value.h"

namespace legions::lua {

struct LuaProto;
struct Instruction;

/// Immutable 16-bit text. The heap keeps one object for each content, so equal strings are the same object.
class LuaString final : public GcObject {
public:
    static constexpr LuaType type = LUA_TSTRING;

    std::u16string_view units() const { return {reinterpret_cast<const char16_t*>(this + 1), length_}; }
    std::string utf8() const;
    std::size_t footprint() const override { return blockSize(length_); }

    /// The units follow the object in its block, so the size that `delete` would pass is wrong.
    static void operator delete(void* block) { ::operator delete(block); }

private:
    friend class Heap;

    explicit LuaString(std::size_t length) : length_(length) {}
    /// The string in a block of `blockSize(units.size())` bytes.
    static LuaString* make(void* block, std::u16string_view units);
    static std::size_t blockSize(std::size_t length) { return sizeof(LuaString) + length * sizeof(char16_t); }

    std::size_t length_;
    LuaString* nextInBucket_ = nullptr;
};

struct LightUserData final : GcObject {
    static constexpr LuaType type = LUA_TLIGHTUSERDATA;

    explicit LightUserData(HostObject held) : object(std::move(held)) {}
    std::size_t footprint() const override { return sizeof(*this); }

    HostObject object;
};

/// A variable that closures share. While its scope lasts it is open and lives in a slot of its thread's stack.
struct LuaUpvalue final : GcObject {
    /// Made for the variables of every closure that a loop makes.
    static constexpr bool pooled = true;

    void trace(Heap& heap) override;
    std::size_t footprint() const override { return sizeof(*this); }

    TValue* value = &closed;
    TValue closed;
    GcObject* thread = nullptr;  ///< while open
    int slot = 0;                ///< while open
};

/// A closure's upvalues, all null at first. Most closures have a few, which are kept in the list itself: a closure
/// made on every round of a loop then takes one block rather than two. A longer list takes its own block from the
/// pool, which it keeps where the few would be.
class UpvalueList {
public:
    UpvalueList(BlockPool& pool, std::size_t count) : items_(inline_), count_(count) {
        if (count <= inlineCount) return;
        items_ = static_cast<LuaUpvalue**>(pool.takeBytes(count * sizeof(LuaUpvalue*)));
        std::fill_n(items_, count, nullptr);
        pool_ = &pool;
    }
    UpvalueList(const UpvalueList&) = delete;
    UpvalueList& operator=(const UpvalueList&) = delete;
    ~UpvalueList() {
        if (items_ != inline_) pool_->giveBytes(items_, count_ * sizeof(LuaUpvalue*));
    }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    LuaUpvalue*& operator[](std::size_t index) const { return items_[index]; }
    LuaUpvalue*& front() const { return items_[0]; }
    LuaUpvalue** begin() const { return items_; }
    LuaUpvalue** end() const { return items_ + count_; }

    /// The memory beyond the list itself.
    std::size_t outsideFootprint() const { return items_ != inline_ ? count_ * sizeof(LuaUpvalue*) : 0; }

private:
    static constexpr std::size_t inlineCount = 3;

    union {
        LuaUpvalue* inline_[inlineCount] = {};
        BlockPool* pool_;
    };
    LuaUpvalue** items_;
    std::size_t count_;
};

/// A script function, which has a prototype, or a host function.
struct LuaClosure final : GcObject {
    static constexpr LuaType type = LUA_TFUNCTION;
    /// Many loops make one on every round.
    static constexpr bool pooled = true;
    /// For a long list of upvalues.
    static constexpr bool partsPooled = true;

    LuaClosure(BlockPool& pool, LuaProto* function, std::size_t upvalueCount);
    LuaClosure(BlockPool& pool, HostFunction function, std::size_t upvalueCount)
        : host(function), upvalues(pool, upvalueCount) {}
    void trace(Heap& heap) override;
    std::size_t footprint() const override { return sizeof(*this) + upvalues.outsideFootprint(); }

    /// The host function, if this is one.
    HostFunction hostFunction() const { return proto == nullptr ? host : nullptr; }

    LuaProto* proto = nullptr;
    union {
        HostFunction host = nullptr;  ///< without a prototype
        /// The instructions that the loop runs for the prototype, which every call starts from, one load nearer than
        /// through `proto`.
        const Instruction* code;
    };
    UpvalueList upvalues;
};

}  // namespace legions::lua
