#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace legions {

/// The texts with which a battle's scripts name things, each converted from the scripts' units once: a dialogue, its
/// actions and the parameters that the dialogue reads come again at every cast. It lasts the battle and keeps each
/// text once, so it holds no more than the battle's scripts can name.
class ScriptNames {
public:
    /// The text of those units; it stays where it is for as long as the names do.
    const std::string& of(std::u16string_view units);
    std::size_t size() const { return texts_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view units) const { return std::hash<std::u16string_view>()(units); }
    };

    using Texts = std::unordered_map<std::u16string, std::string, Hash, std::equal_to<>>;

    /// The text last found for units at one place in memory. Scripts pass the same few texts again and again,
    /// mostly as the very same strings, and comparing them with the last answer is cheaper than hashing them.
    struct Recent {
        const char16_t* units = nullptr;
        const Texts::value_type* entry = nullptr;
    };

    Texts texts_;
    std::array<Recent, 16> recent_{};
};

}  // namespace legions
