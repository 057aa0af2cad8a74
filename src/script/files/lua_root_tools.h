#pragma once

#include <filesystem>
#include <span>

/// The scrambling of stored scripts: every byte is combined with the build's key (the CMake setting
/// LEGIONS_SCRIPT_KEY) by exclusive or, so each operation is its own inverse.
namespace legions::LuaRootTools {

void EncyptBytes(std::span<char> bytes);
inline void DecodeBytes(std::span<char> bytes) {
    EncyptBytes(bytes);
}

void EncryptLuaRootFile(const std::filesystem::path& file);
inline void DecodeLuaRootFile(const std::filesystem::path& file) {
    EncryptLuaRootFile(file);
}

/// Scrambles every file under the directory.
void EncryptLuaRootFiles(const std::filesystem::path& directory);

}  // namespace legions::LuaRootTools
