#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace legions::SystemUtil {

template <class Callback, class... Args>
void InvokeIfNotNull(const Callback& callback, Args&&... arguments) {
    if (callback) callback(std::forward<Args>(arguments)...);
}

/// None for a missing file; throws for one that cannot be read.
std::optional<std::string> GetFileMD5(const std::filesystem::path& path);
/// The first IPv4 address of this machine's name; empty when there is none or the look-up fails.
std::string GetLocalIP();
/// The caller's stack, a frame a line, as the program's offsets that a symboliser resolves.
std::string stackTrace();

}  // namespace legions::SystemUtil
