#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace legions {

struct loc_text;

/// Where the LocalTextAsset lies among the client's built-in resources.
inline constexpr const char* builtInTextsFile = "LocalText/loc_text.bytes";

/// The texts that come with the client, from the bytes of their file. Throws std::runtime_error when they are damaged.
std::vector<loc_text> decodeBuiltInTexts(std::string_view bytes);

/// The same from the file in a folder; throws when it is missing too.
std::vector<loc_text> readBuiltInTexts(const std::filesystem::path& builtInDirectory);

/// Puts the built-in texts into loc_text_k, where they serve until the tables are loaded. The index is expected to be
/// empty: otherwise an error is logged first.
void loadBuildInLocTextAsset(std::vector<loc_text> texts);
void loadBuildInLocTextAsset(const std::filesystem::path& builtInDirectory);

/// Replaces all that loc_text_k holds.
void loadTables_localText(std::vector<loc_text> localTexts);

}  // namespace legions
