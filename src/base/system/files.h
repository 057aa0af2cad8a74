#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace legions {

/// The bytes of a file, or none when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Makes the folders, writes beside the file and renames, so that a kill leaves the old bytes or the new. Throws.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// Appends to a file of records, making it and its folders when missing: all of `bytes` or, when the write fails, none
/// of them, so that a file that ended at a whole record still does. A kill in the middle can still cut the last
/// record; the file's reader sets it back. Throws.
void appendWhole(const std::filesystem::path& path, std::string_view bytes);

/// Whether a path from outside stays inside the folder it is joined to: not empty, not absolute, no "..".
bool staysInside(std::string_view relativePath);

/// Whether a name from outside is one file name, without any folder.
bool isPlainFileName(std::string_view name);

/// The packed content that belongs to the running program: the folder "content" beside its "bin".
std::filesystem::path packedContentFolder();

}  // namespace legions
