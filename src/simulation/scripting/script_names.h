#pragma once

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

    std::unordered_map<std::u16string, std::string, Hash, std::equal_to<>> texts_;
};

}  // namespace legions
