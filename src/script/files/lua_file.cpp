#include "script/files/lua_file.h"

#include <fstream>

#include "base/failure.h"
#include "base/system/files.h"
#include "base/text/strings.h"
#include "base/text/unicode.h"
#include "script/files/lua_root_tools.h"
#include "script/script_log.h"

namespace legions::LuaFile {
namespace {

constexpr std::string_view sourceEnding = ".lua";
constexpr std::string_view storedEnding = ".csv";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

PathHook under(std::string directory) {
    return [directory = std::move(directory)](const std::string& relativePath) {
        return fmt::format("{0}/{1}/{2}", directory, "script", relativePath);
    };
}

PathHook& pathHook() {
    static PathHook hook = under(".");
    return hook;
}

bool exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

void SetPathHook(PathHook hook) {
    pathHook() = std::move(hook);
}

PathHook CurrentPathHook() {
    return pathHook();
}

void SetResourceDirectory(std::string directory) {
    SetPathHook(under(std::move(directory)));
}

std::optional<std::string> GetFilePath(std::string_view name) {
    const std::string relativePath =
        name.ends_with(sourceEnding) ? std::string(name) : replaceAll(name, ".", "/").append(sourceEnding);
    if (!staysInside(relativePath)) return std::nullopt;
    std::string path = pathHook()(relativePath);
    if (path.ends_with(sourceEnding))
        path.replace(path.size() - sourceEnding.size(), sourceEnding.size(), storedEnding);
    return path;
}

void RemoveByteOrderMark(std::string& text) {
    if (text.starts_with(byteOrderMark)) text.erase(0, byteOrderMark.size());
}

bool LoadFileToString(std::string_view name, std::string& text) {
    const auto path = GetFilePath(name);
    if (!path || !exists(*path)) {
        ScriptLog::LogError("Failed to load file " + path.value_or(std::string(name)));
        text.clear();
        return false;
    }
    auto bytes = readFile(*path);
    if (!bytes) fail("cannot read {}", *path);
    text = std::move(*bytes);
    LuaRootTools::DecodeBytes(text);
    RemoveByteOrderMark(text);
    return true;
}

std::optional<FileLoadInfo> OpenFile(std::string_view name) {
    std::string text;
    if (!LoadFileToString(name, text)) return std::nullopt;
    return FileLoadInfo(toUtf16(text));
}

bool Readable(std::string_view name) {
    const auto path = GetFilePath(name);
    return path && exists(*path) && std::ifstream(*path).is_open();
}

}  // namespace legions::LuaFile
