#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "script/files/load_info.h"

/// Access to the scrambled script files. A name is a module name ("legion.archer") or a relative path ending in
/// ".lua"; no name reaches outside the script folder.
namespace legions::LuaFile {

/// Maps a relative script path to a full path.
using PathHook = std::function<std::string(const std::string& relativePath)>;

void SetPathHook(PathHook hook);
/// The hook in use, so that a caller that borrows the loader can put it back.
PathHook CurrentPathHook();
/// Installs the usual hook: scripts lie in the folder "script" of `directory`. Call it before the first battle.
void SetResourceDirectory(std::string directory);

/// The stored file, which ends in ".csv"; none for a name that would leave the script folder.
std::optional<std::string> GetFilePath(std::string_view name);

/// Gives the plain UTF-8 text. A missing file is logged and gives false; one that cannot be read throws.
bool LoadFileToString(std::string_view name, std::string& text);
std::optional<FileLoadInfo> OpenFile(std::string_view name);
bool Readable(std::string_view name);

void RemoveByteOrderMark(std::string& text);

}  // namespace legions::LuaFile
