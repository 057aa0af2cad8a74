#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace legions {

/// The player's small settings by key. A key holds one kind of value; asked for another kind, it gives the default.
/// Changes are written at the end of the frame. Until `open`, and after the engine's reset, they live in memory only.
class Preferences {
public:
    /// Reads the file in the data folder. A damaged one is set aside with a warning; without a folder they live in
    /// memory only.
    static void open(const std::filesystem::path& dataFolder);

    static int getInt(std::string_view key, int fallback = 0);
    static float getFloat(std::string_view key, float fallback = 0);
    static std::string getString(std::string_view key, std::string_view fallback = {});
    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);

    static bool has(std::string_view key);
    static void remove(std::string_view key);
    static void removeAll();

    /// Writes now.
    static void save();
};

}  // namespace legions
