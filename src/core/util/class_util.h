#pragma once

#include <algorithm>
#include <utility>

#include "base/containers/sort.h"
#include "base/failure.h"
#include "base/text/enum_names.h"
#include "base/text/strings.h"

namespace legions::ClassUtil {

/// In ascending order of value, taken as unsigned; not in order of declaration.
template <NamedEnum E>
std::vector<E> GetEnums() {
    using Unsigned = std::make_unsigned_t<E>;
    std::vector<E> values = enumValues<E>();
    stableSort(values, [](E a, E b) { return static_cast<Unsigned>(a) < static_cast<Unsigned>(b); });
    return values;
}

/// `action(value, position)`; a value that is passed over still takes up its position.
template <NamedEnum E, class Action>
void EnumForeachIndex(Action action, std::initializer_list<E> ignores = {}) {
    int position = 0;
    for (const E value : GetEnums<E>()) {
        if (std::find(ignores.begin(), ignores.end(), value) == ignores.end()) action(value, position);
        ++position;
    }
}

template <NamedEnum E, class Action>
void EnumForeach(Action action, std::initializer_list<E> ignores = {}) {
    EnumForeachIndex<E>([&](E value, int) { action(value); }, ignores);
}

/// A number or enumerator as the integer `T`; throws when it does not fit.
template <std::integral T, class From>
T Parse(From value) {
    if constexpr (std::is_enum_v<From>) {
        return Parse<T>(static_cast<std::underlying_type_t<From>>(value));
    } else {
        if (!std::in_range<T>(value)) fail("{} does not fit into {}", value, readableName(typeid(T)));
        return static_cast<T>(value);
    }
}

/// From a member's exact name or any decimal number; throws for other texts.
template <NamedEnum E>
E ParseEnum(std::string_view text) {
    if (const std::optional<E> named = parseEnum<E>(text)) return *named;
    const std::optional<int64_t> number = parseInteger(text);
    if (!number) fail("\"{}\" is no member of {}", text, readableName(typeid(E)));
    return static_cast<E>(Parse<std::underlying_type_t<E>>(*number));
}

}  // namespace legions::ClassUtil
