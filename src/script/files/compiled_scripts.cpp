#include "script/files/compiled_scripts.h"

#include <sys/stat.h>

#include <mutex>
#include <unordered_map>

#include "script/chunks/compiled_chunk.h"
#include "script/files/lua_file.h"

namespace legions::LuaFile {
namespace {

/// What tells one content of a file from the next without reading it.
struct Stamp {
    std::int64_t writtenSeconds = 0;
    std::int64_t writtenNanoseconds = 0;
    std::int64_t size = 0;

    bool operator==(const Stamp&) const = default;
};

/// One call to the system, where the standard library would make one for each field.
std::optional<Stamp> stampOf(const std::string& path) {
    struct stat status{};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return Stamp{status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_size};
}

struct Compiled {
    Stamp stamp;
    std::shared_ptr<const lua::CompiledChunk> chunk;
};

/// Battles run on several threads of the local server at once.
class CompiledScripts {
public:
    std::shared_ptr<const lua::CompiledChunk> find(const std::string& key, const Stamp& stamp) {
        const std::scoped_lock locked(mutex_);
        const auto found = compiled_.find(key);
        return found != compiled_.end() && found->second.stamp == stamp ? found->second.chunk : nullptr;
    }

    void keep(const std::string& key, Compiled compiled) {
        const std::scoped_lock locked(mutex_);
        compiled_.insert_or_assign(key, std::move(compiled));
    }

private:
    std::mutex mutex_;
    /// By the file's path and the name under which it was loaded, which becomes the chunk's name.
    std::unordered_map<std::string, Compiled> compiled_;
};

CompiledScripts& compiledScripts() {
    static CompiledScripts scripts;
    return scripts;
}

}  // namespace

std::optional<ThreadStatus> LoadCompiled(ILuaState& lua, const std::string& name) {
    return LoadCompiledChunk(lua, name).status;
}

LoadedScript LoadCompiledChunk(ILuaState& lua, const std::string& name) {
    const std::optional<std::string> path = GetFilePath(name);
    const std::string key = path.value_or("") + '\n' + name;
    const std::optional<Stamp> stamp = path ? stampOf(*path) : std::nullopt;
    if (stamp) {
        if (auto chunk = compiledScripts().find(key, *stamp)) {
            lua.LoadCompiled(*chunk);
            return {ThreadStatus::LUA_OK, std::move(chunk)};
        }
    }
    std::string text;
    if (!LoadFileToString(name, text)) return {};
    const ThreadStatus loaded = lua.L_LoadBuffer(text, name);
    if (loaded != ThreadStatus::LUA_OK || !stamp) return {loaded, nullptr};
    auto chunk = lua.CompiledOnTop();
    compiledScripts().keep(key, {*stamp, chunk});
    return {loaded, std::move(chunk)};
}

}  // namespace legions::LuaFile
