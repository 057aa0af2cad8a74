/*
 * Gathers what a chat link shows of a thing by asking it for its common info kind by kind: rarity,
 * name key and, unless the caller brings its own text, the name.
 */
#include "social/chat/linked_thing.h"

namespace legions {
namespace {

// Info of another type than T yields an empty T instead of an error.
template <class T>
T infoOf(const IComItemInfo& thing, CommonInfoType type) {
    const CommonInfo info = thing.GetCommonInfo(type);
    const T* value = std::get_if<T>(&info);
    return value ? *value : T{};
}

/// Rarities are of several widths.
int rarityOf(const IComItemInfo& thing) {
    const CommonInfo info = thing.GetCommonInfo(CommonInfoType::rarity);
    // Any integral value is converted to int; every other kind counts as 0.
    return std::visit(
        [](const auto& value) {
            if constexpr (std::is_integral_v<std::decay_t<decltype(value)>>) return static_cast<int>(value);
            return 0;
        },
        info);
}

}  // namespace

LinkedThing linkedThingOf(const IComItemInfo& thing, std::string shown) {
    return {.rarity = rarityOf(thing),
            .name = std::move(shown),
            .nameKey = infoOf<std::string>(thing, CommonInfoType::nameKey)};
}

LinkedThing linkedThingOf(const IComItemInfo& thing) {
    return linkedThingOf(thing, infoOf<std::string>(thing, CommonInfoType::name));
}

}  // namespace legions
