/*
 * Checks that a script taken from its compiled form cannot be told from one compiled afresh. The
 * fixture writes scrambled scripts into a temporary resource folder; `call` loads one through
 * `LuaFile::LoadCompiled` in a new state and gives its result together with a table's hash. The
 * hash depends on how many objects were created before, so equal pairs mean that loading and
 * running had the same effect on the state as well as the same result. Other tests cover changed,
 * missing and broken files.
 */
#include "script/files/compiled_scripts.h"

#include <gmock/gmock.h>

#include <functional>

#include "base/system/files.h"
#include "script/chunks/compiled_chunk.h"
#include "script/files/lua_file.h"
#include "script/files/lua_root_tools.h"
#include "support/base/expected_error.h"
#include "support/base/folders.h"

namespace legions {
namespace {

/// Nested functions, their upvalues and locals, texts beyond ASCII, and an error that tells its line.
constexpr std::string_view kSkill = R"(local prefix = "剑"
local function named(n)
  local function inner() return prefix .. n end
  return inner()
end
return function(n, fails)
  if fails then error("broke at " .. named(n)) end
  local before = {}
  return named(n) .. select("#", true, nil, 1.5)
end)";

class CompiledScripts : public testing::Test {
protected:
    CompiledScripts() {
        write("skill/strike.csv", kSkill);
        LuaFile::SetResourceDirectory(resources);
    }
    // The resource directory is set through a static function and outlives the fixture, so it must
    // be turned away from the folder before that is deleted.
    ~CompiledScripts() override { LuaFile::SetResourceDirectory("."); }

    void write(const std::string& file, std::string_view text) {
        // The scrambling works in place and the text may be a constant, so it needs a copy.
        std::string scrambled(text);
        LuaRootTools::EncyptBytes(scrambled);
        writeFile(resources / "script" / file, scrambled);
    }

    /// Loads and runs the file's main function in a fresh state, then calls what it returned with the arguments;
    /// gives the result or the error, and the hash of a table made afterwards, which comes from its creation serial.
    static std::pair<std::string, std::uint32_t> call(const std::string& name, const std::string& arguments) {
        const auto lua = LuaAPI::NewState();
        lua->L_OpenLibs();
        // A file that does not compile leaves its message on top; no table is made then, so the
        // hash is 0.
        if (LuaFile::LoadCompiled(*lua, name) != ThreadStatus::LUA_OK) return {lua->L_ToString(-1), 0};
        lua->Call(0, 1);
        lua->SetGlobal("f");
        // `pcall` turns an error into a value and `select` drops the success flag, so a result and
        // an error message arrive the same way. The arguments must not be empty here, as `pcall(f,
        // )` does not parse.
        lua->L_DoString("return select(2, pcall(f, " + arguments + "))");
        std::string result = lua->L_ToString(-1);
        lua->NewTable();
        return {result, lua->HashCode(-1)};
    }

    TemporaryFolder folder;
    // Must stay below `folder`, from which it is initialised.
    std::filesystem::path resources = folder.path();
};

TEST_F(CompiledScripts, ALoadFromTheCompiledFormActsAsAFreshCompilation) {
    // Takes the same steps as `call` after loading; an extra object created in one of them would
    // make the hashes differ.
    const auto fresh = [](const std::string& arguments) {
        const auto lua = LuaAPI::NewState();
        lua->L_OpenLibs();
        lua->L_LoadBuffer(kSkill, "skill/strike.lua");
        lua->Call(0, 1);
        lua->SetGlobal("f");
        lua->L_DoString("return select(2, pcall(f, " + arguments + "))");
        std::string result = lua->L_ToString(-1);
        lua->NewTable();
        return std::pair(result, lua->HashCode(-1));
    };
    for (const std::string arguments : {"'一'", "2, true"}) {
        SCOPED_TRACE(arguments);
        const auto expected = fresh(arguments);
        EXPECT_EQ(call("skill/strike.lua", arguments), expected);  // compiles it
        EXPECT_EQ(call("skill/strike.lua", arguments), expected);  // from the compiled form
    }
    EXPECT_EQ(fresh("2, true").first, "skill/strike.lua:7: broke at 剑2");
}

// A legion that joins a battle loads the scripts that others loaded before it, into the same state.
TEST_F(CompiledScripts, AChunkLoadedAgainInOneStateActsAsAFreshCompilation) {
    const auto twice = [](const std::function<void(ILuaState&)>& load) {
        const auto lua = LuaAPI::NewState();
        lua->L_OpenLibs();
        for (const char* name : {"f", "g"}) {
            load(*lua);
            lua->Call(0, 1);
            lua->SetGlobal(name);
        }
        // Gives "true" for two distinct functions, "剑一3" from `f`, "剑23" from `g` and then the
        // message of the failing call, so each load is shown to have its own working upvalues.
        lua->L_DoString("return tostring(f ~= g) .. f('一') .. g(2) .. select(2, pcall(g, 3, true))");
        std::string result = lua->L_ToString(-1);
        lua->NewTable();
        return std::pair(result, lua->HashCode(-1));
    };
    const auto fresh = twice([](ILuaState& lua) { lua.L_LoadBuffer(kSkill, "skill/strike.lua"); });
    EXPECT_EQ(fresh.first, "true剑一3剑23skill/strike.lua:7: broke at 剑3");
    for (int round = 0; round < 2; ++round) {  // compiles it, then takes the compiled form
        EXPECT_EQ(twice([](ILuaState& lua) { LuaFile::LoadCompiled(lua, "skill/strike.lua"); }), fresh);
    }
}

TEST_F(CompiledScripts, AChangedFileIsCompiledAgain) {
    // The prefix, the argument 1 and the count 3 of the values given to `select`.
    EXPECT_EQ(call("skill/strike.lua", "1").first, "剑13");
    write("skill/strike.csv", "return function(n) return 'changed ' .. n end");
    EXPECT_EQ(call("skill/strike.lua", "1").first, "changed 1");
}

TEST_F(CompiledScripts, MissingAndBrokenFilesFailEachTime) {
    write("broken.csv", "\nx = = 1");
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(call("broken.lua", "").first, "broken.lua:2: unexpected symbol");
        const ExpectedError missing("Failed to load file " + (resources / "script/absent.csv").string());
        const auto lua = LuaAPI::NewState();
        // A file that cannot be read gives no status at all, unlike one that fails to compile, and
        // pushes no message.
        EXPECT_EQ(LuaFile::LoadCompiled(*lua, "absent.lua"), std::nullopt);
        EXPECT_EQ(lua->GetTop(), 0);
    }
}

TEST_F(CompiledScripts, AChunkShowsTheTextsOfItsOwnAndItsNestedFunctionsConstants) {
    const auto lua = LuaAPI::NewState();
    ASSERT_EQ(lua->L_LoadBuffer("local a, n = 'skill_stun', 1.5 return function() return a .. 'burning' end", "c"),
              ThreadStatus::LUA_OK);
    std::vector<std::u16string> texts;
    // The outer function's text comes before the nested one's. The number 1.5 and the names of the
    // locals are not reported.
    lua->CompiledOnTop()->visitTexts([&](std::u16string_view text) { texts.emplace_back(text); });
    EXPECT_THAT(texts, testing::ElementsAre(u"skill_stun", u"burning"));
}

}  // namespace
}  // namespace legions
