#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace legions {

/// The enumerators of one enumeration, in order of declaration.
class EnumInfo {
public:
    struct Member {
        std::string name;
        int64_t value;
    };

    /// Reads a list as written in C++: "None, Fire = 4, Water, Steam = Water". Values are literals or earlier names.
    explicit EnumInfo(std::string_view declaration);

    const std::vector<Member>& members() const { return members_; }

    /// The first name with this value; an unknown value prints as digits.
    std::string nameOf(int64_t value) const;
    std::optional<int64_t> valueOf(std::string_view name) const;
    bool contains(int64_t value) const;

private:
    std::vector<Member> members_;
};

/// An enumeration for which argument-dependent look-up finds `const EnumInfo& enumInfo(E)`.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { enumInfo(value); };

template <NamedEnum E>
std::string enumName(E value) {
    return enumInfo(value).nameOf(static_cast<int64_t>(value));
}

template <NamedEnum E>
bool isEnumerator(E value) {
    return enumInfo(value).contains(static_cast<int64_t>(value));
}

template <NamedEnum E>
std::optional<E> parseEnum(std::string_view name) {
    if (const auto value = enumInfo(E{}).valueOf(name)) return static_cast<E>(*value);
    return std::nullopt;
}

template <NamedEnum E>
std::vector<E> enumValues() {
    std::vector<E> values;
    for (const auto& member : enumInfo(E{}).members()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace legions

#define LEGIONS_ENUM_WITH(linkage, Name, Underlying, ...)                \
    enum class Name : Underlying { __VA_ARGS__ };                        \
    [[maybe_unused]] linkage const ::legions::EnumInfo& enumInfo(Name) { \
        static const ::legions::EnumInfo info(#__VA_ARGS__);             \
        return info;                                                     \
    }                                                                    \
    static_assert(true)

/// Declares an enumeration that knows its names: `LEGIONS_ENUM(Side, int, Left, Right = 4);`.
#define LEGIONS_ENUM(Name, Underlying, ...) LEGIONS_ENUM_WITH(inline, Name, Underlying, __VA_ARGS__)

/// The same inside a class.
#define LEGIONS_MEMBER_ENUM(Name, Underlying, ...) LEGIONS_ENUM_WITH(friend, Name, Underlying, __VA_ARGS__)
