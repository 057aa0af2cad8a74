#include "script/files/lua_root_tools.h"

#include <vector>

#include "base/failure.h"
#include "base/system/files.h"

namespace legions::LuaRootTools {

void EncyptBytes(std::span<char> bytes) {
    constexpr std::uint8_t key{LEGIONS_SCRIPT_KEY};
    for (char& byte : bytes) byte = static_cast<char>(byte ^ key);
}

void EncryptLuaRootFile(const std::filesystem::path& file) {
    auto bytes = readFile(file);
    if (!bytes) fail("cannot read {}", file.string());
    EncyptBytes(*bytes);
    writeFile(file, *bytes);
}

void EncryptLuaRootFiles(const std::filesystem::path& directory) {
    // Listed first: a file rewritten during the listing could be listed again, and so be unscrambled.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.is_directory()) {
            EncryptLuaRootFiles(entry.path());
        } else {
            files.push_back(entry.path());
        }
    }
    for (const auto& file : files) EncryptLuaRootFile(file);
}

}  // namespace legions::LuaRootTools
