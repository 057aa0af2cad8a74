#pragma once

#include <cstddef>

#include "script/fixed/number.h"
#include "script/host/lua_types.h"

namespace legions::lua {

using enum LuaType;
using enum ThreadStatus;

class Heap;

/// Anything that the heap owns.
class GcObject {
public:
    GcObject() = default;
    GcObject(const GcObject&) = delete;
    GcObject& operator=(const GcObject&) = delete;
    virtual ~GcObject() = default;

    /// Marks every object that this one refers to.
    virtual void trace(Heap& /*heap*/) {}
    /// The memory it takes, which paces the collector.
    virtual std::size_t footprint() const = 0;

    /// A string's hash, or else the creation serial. Never an address, which would differ between devices.
    std::uint32_t hash() const { return hash_; }

private:
    friend class Heap;

    GcObject* older_ = nullptr;
    std::uint32_t hash_ = 0;
    bool epoch_ = false;
    /// The pool's kind of block that holds the object, or 0 for one from the allocator.
    std::uint8_t sizeClass_ = 0;
    /// Whether it is a string, which the heap's buckets of strings hold.
    bool isString_ = false;
};

/// A value of the language.
struct TValue {
    LuaType Tt;
    union {
        FP::Number NValue;
        std::uint64_t UInt64Value;  ///< also a boolean, as 0 or 1
        GcObject* OValue;
    };

    constexpr TValue() : Tt(LUA_TNIL), UInt64Value(0) {}
    constexpr TValue(FP::Number number) : Tt(LUA_TNUMBER), NValue(number) {}
    template <class Object>
    TValue(Object* object) : Tt(Object::type), OValue(object) {}

    // A value is most often copied soon after it was made, which stores its type and its bits apart. A copy reads
    // them apart too: one read across both stores would wait for them to reach the cache.
    TValue(const TValue& other) : Tt(other.Tt), UInt64Value(other.UInt64Value) {}
    TValue& operator=(const TValue& other) {
        Tt = other.Tt;
        UInt64Value = other.UInt64Value;
        return *this;
    }

    static constexpr TValue boolean(bool truth) { return {LUA_TBOOLEAN, truth}; }
    static constexpr TValue integer(std::int32_t value) { return FP::Number::fromInt(value); }
    static constexpr TValue uint64(std::uint64_t value) { return {LUA_TUINT64, value}; }

    bool isNil() const { return Tt == LUA_TNIL; }
    bool isNumber() const { return Tt == LUA_TNUMBER; }
    bool isText() const { return Tt == LUA_TSTRING || Tt == LUA_TNUMBER; }
    bool isTrue() const { return Tt == LUA_TBOOLEAN ? UInt64Value != 0 : Tt != LUA_TNIL; }
    bool isObject() const { return Tt == LUA_TLIGHTUSERDATA || (Tt >= LUA_TSTRING && Tt <= LUA_TTHREAD); }

    /// The object held, or null when the value has another type.
    template <class Object>
    Object* as() const {
        return Tt == Object::type ? static_cast<Object*>(OValue) : nullptr;
    }

    /// The object of a value already known to have its type. Such a value always holds one, so unlike `as` this
    /// leaves nothing to test again.
    template <class Object>
    Object* held() const {
        return static_cast<Object*>(OValue);
    }

    /// Together with the type, this tells values apart. It may be an address: compare it, never order by it.
    std::uint64_t identity() const {
        if (isNumber()) return static_cast<std::uint64_t>(NValue.raw());
        return isObject() ? reinterpret_cast<std::uintptr_t>(OValue) : UInt64Value;
    }

    /// Equality without metamethods.
    friend bool operator==(const TValue& a, const TValue& b) { return a.Tt == b.Tt && a.identity() == b.identity(); }

private:
    constexpr TValue(LuaType type, std::uint64_t bits) : Tt(type), UInt64Value(bits) {}
};

inline constexpr TValue nil;

}  // namespace legions::lua
