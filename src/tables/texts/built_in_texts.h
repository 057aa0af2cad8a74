#pragma once

#include <filesystem>
#include <vector>

namespace legions {

struct loc_text;

/// Where the LocalTextAsset lies among the client's built-in resources.
inline constexpr const char* builtInTextsFile = "LocalText/loc_text.bytes";

/// The texts that come with the client. Throws std::runtime_error when they are missing or damaged.
std::vector<loc_text> readBuiltInTexts(const std::filesystem::path& builtInDirectory);

/// Puts the built-in texts into loc_text_k, where they serve until the tables are loaded. The index is expected to be
/// empty: otherwise an error is logged first.
void loadBuildInLocTextAsset(const std::filesystem::path& builtInDirectory);

/// Replaces all that loc_text_k holds.
void loadTables_localText(std::vector<loc_text> localTexts);

}  // namespace legions
