// content/scripts/ becomes the scrambled script folder of the resources. A script that does not compile stops the
// build.

#include <set>

#include "base/failure.h"
#include "base/system/files.h"
#include "script/files/lua_file.h"
#include "script/files/lua_root_tools.h"
#include "script/lua_state.h"
#include "tools/content/pack_step.h"

namespace legions {
namespace {

namespace fs = std::filesystem;

const fs::path storedFolder = "resources/script";

void checkSyntax(const fs::path& file, std::string text) {
    LuaFile::RemoveByteOrderMark(text);
    const auto lua = LuaAPI::NewState();
    if (lua->L_LoadBufferX(text, file.string(), "t") != ThreadStatus::LUA_OK) fail("{}", lua->L_ToString(-1));
}

/// A script whose source is gone must not be found by battles any more.
void removeOthers(const fs::path& folder, const std::set<fs::path>& kept) {
    if (!fs::is_directory(folder)) return;
    const std::set<fs::path> present(fs::recursive_directory_iterator(folder), {});
    for (const fs::path& file : present) {
        if (fs::is_regular_file(file) && !kept.contains(file)) fs::remove(file);
    }
}

void packScripts(const PackContext& context) {
    std::set<fs::path> written;
    for (const fs::path& file : context.sourcesIn("scripts", ".lua")) {
        auto bytes = readFile(file);
        if (!bytes) fail("cannot read {}", file.string());
        checkSyntax(file, *bytes);
        LuaRootTools::EncyptBytes(*bytes);
        const fs::path stored =
            storedFolder / file.lexically_relative(context.source / "scripts").replace_extension(".csv");
        context.write(stored, *bytes);
        written.insert(context.output / stored);
    }
    removeOthers(context.output / storedFolder, written);
}

const PackStep step(PackStage::Convert, packScripts);

}  // namespace
}  // namespace legions
