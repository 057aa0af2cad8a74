#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace legions {

namespace lua {
class CompiledChunk;
}

/// The texts with which a battle's scripts name things, each converted from the scripts' units once: a dialogue, its
/// actions and the parameters that the dialogue reads come again at every cast. It lasts the battle and keeps each
/// text once, so it holds no more than the battle's scripts can name.
///
/// The texts among the constants of the files that the battle loads are learnt as it loads them, so that a battle
/// that runs converts none; they are shared by the battles of one thread, which learn a file once. A battle runs on
/// the thread that made it.
class ScriptNames {
public:
    ScriptNames();

    /// The text of those units; it stays where it is for as long as the names do.
    const std::string& of(std::u16string_view units);
    /// Learns the texts among the constants of the file's functions, unless a battle of this thread has.
    void learn(const lua::CompiledChunk& chunk);
    /// The texts that this battle has converted itself, past those that it has learnt from its files.
    std::size_t size() const { return texts_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view units) const { return std::hash<std::u16string_view>()(units); }
    };

    using Texts = std::unordered_map<std::u16string, std::string, Hash, std::equal_to<>>;

    /// What the battles of one thread have learnt from their files, by the chunks' ids.
    struct Learnt {
        std::unordered_set<std::uint64_t> chunks;
        Texts texts;
    };
    static const std::shared_ptr<Learnt>& learntOnThisThread();

    /// The text last found for units at one place in memory. Scripts pass the same few texts again and again,
    /// mostly as the very same strings, and comparing them with the last answer is cheaper than hashing them.
    struct Recent {
        const char16_t* units = nullptr;
        const Texts::value_type* entry = nullptr;
    };

    const Texts::value_type& find(std::u16string_view units);

    /// Held, so that what a battle has learnt stays where it is for as long as the battle.
    std::shared_ptr<Learnt> learnt_;
    Texts texts_;
    std::array<Recent, 16> recent_{};
};

}  // namespace legions
