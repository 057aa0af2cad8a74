#pragma once

// Fields hold the values of the E_g_ enumerations as plain integers. Compare them directly
// (`item.type == E_g_item_type::box`), store one with idOf(member), and switch over `E_g_item_type(item.type)`.

#include <concepts>

#include "base/text/enum_names.h"

namespace legions {

template <class E, std::integral Field>
    requires std::is_enum_v<E> && requires(E member) { idOf(member); }
constexpr bool operator==(E member, Field field) {
    return static_cast<std::int64_t>(member) == static_cast<std::int64_t>(field);
}

}  // namespace legions
