#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "script/fixed/vector2.h"
#include "simulation/objects/battle_object.h"

namespace legions {

/// A 64-bit hash of simulation state that is the same on every machine. It tells runs apart; it is no signature.
class StateDigest {
public:
    template <class... Values>
    void add(const Values&... values) {
        (addOne(values), ...);
    }

    std::uint64_t value() const { return value_; }

private:
    template <class Whole>
        requires std::is_integral_v<Whole> || std::is_enum_v<Whole>
    void addOne(Whole whole) {
        value_ = (value_ ^ static_cast<std::uint64_t>(whole)) * 0x9E3779B97F4A7C15U;
        value_ ^= value_ >> 29U;
    }
    void addOne(FP::Number number) { addOne(number.raw()); }
    void addOne(FP::Vector2 vector) { add(vector.x, vector.y); }
    void addOne(const BattleObject* object) { addOne(object ? object->guid() : 0); }
    void addOne(std::string_view text) {
        addOne(text.size());
        // Plain char is signed on some machines and unsigned on others.
        for (const char letter : text) addOne(static_cast<unsigned char>(letter));
    }

    std::uint64_t value_ = 1;
};

}  // namespace legions
