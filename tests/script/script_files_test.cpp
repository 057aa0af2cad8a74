/*
 * Runs the script loader against a small temporary tree of scripts. The fixture writes them in
 * plain form under .csv names, encrypts them in place, and only then points the static resource
 * directory of LuaFile at them. The tests ask LuaFile directly, or run Lua chunks that reach the
 * files through require, dofile and loadfile.
 */
#include <gmock/gmock.h>

#include "base/system/files.h"
#include "script/files/lua_file.h"
#include "script/files/lua_root_tools.h"
#include "script/lua_state.h"
#include "support/base/expected_error.h"
#include "support/base/folders.h"

namespace legions {
namespace {

class ScriptFiles : public testing::Test {
protected:
    ScriptFiles() {
        // Loading has to skip the byte order mark. The script counts its executions in a global
        // and returns its number of arguments, which tells a fresh run from a cached one.
        writeFile(resources / "script/legion/archer.csv",
                  "\xEF\xBB\xBFruns = (runs or 0) + 1 return '弓' .. select('#', ...)");
        writeFile(resources / "script/old.lua/pause.csv", "return coroutine.yield(1)");
        writeFile(resources / "script/broken.csv", "\nx = = 1");
        writeFile(resources / "secret.csv", "return 'secret'");
        LuaRootTools::EncryptLuaRootFiles(resources);
        LuaFile::SetResourceDirectory(resources);
        lua->L_OpenLibs();
    }

    // The directory is static and would otherwise outlast the temporary folder.
    ~ScriptFiles() override { LuaFile::SetResourceDirectory("."); }

    // Gives the first result as text, or the error message when loading or running failed, since
    // either ends on top of the stack.
    std::string run(const std::string& source) {
        if (lua->L_LoadBuffer(source, "c") == ThreadStatus::LUA_OK) lua->PCall(0, 1);
        return lua->L_ToString(-1);
    }

    TemporaryFolder folder;
    std::filesystem::path resources = folder.path() / "my.lua.game";
    std::unique_ptr<ILuaState> lua = LuaAPI::NewState();
};

TEST_F(ScriptFiles, NamesMapToScrambledFiles) {
    const std::string archer = resources / "script/legion/archer.csv";
    EXPECT_EQ(LuaFile::GetFilePath("legion.archer"), archer);
    EXPECT_EQ(LuaFile::GetFilePath("legion/archer.lua"), archer);
    EXPECT_THAT(*readFile(archer), testing::Not(testing::HasSubstr("runs")));
    // The first require passes two arguments and the second returns the kept value, so runs is 1.
    EXPECT_EQ(run("return require('legion.archer') .. require('legion.archer') .. runs"), "弓2弓21");
    // Both calls execute the file again, with no argument and with one, which takes runs from 1 to
    // 3.
    EXPECT_EQ(run("return dofile('legion.archer') .. loadfile('legion/archer.lua')(1) .. runs"), "弓0弓13");
    // dofile must let a script yield: the first call gives 1, and resuming with 2 gives 2.
    EXPECT_EQ(run("local f = coroutine.wrap(dofile) return f('old.lua/pause.lua') + f(2)"), "3");
}

TEST_F(ScriptFiles, MissingAndBrokenFilesFail) {
    EXPECT_EQ(run("require('a.b')"),
              "c:1: module 'a.b' not found:\n\tno field package.preload['a.b']\n\tno file 'a/b.lua'");
    EXPECT_EQ(run("require('broken')"),
              "error loading module 'broken' from file 'broken.lua':\n\t@broken.lua:2: unexpected symbol");
    const ExpectedError missing("Failed to load file " + (resources / "script/absent.csv").string());
    EXPECT_EQ(run("return select(2, loadfile('absent'))"), "cannot open absent: no such script");
    EXPECT_EQ(run("dofile('absent')"), "cannot open absent: no such script");
    EXPECT_EQ(lua->L_DoFile("absent"), ThreadStatus::LUA_ERRFILE);
}

TEST_F(ScriptFiles, NoNameLeavesTheScriptFolder) {
    const ExpectedError refused("Failed to load file ");
    // The length 22 counts 17 characters, the null and 4 more, so the null stays inside the name.
    const std::string names[] = {"../secret.lua", "legion/../../secret.lua", "..\\secret.lua", resources / "secret.lua",
                                 std::string("legion/archer.csv\0.lua", 22)};
    for (const std::string& name : names) {
        std::string text = "left over";
        EXPECT_FALSE(LuaFile::LoadFileToString(name, text)) << name;
        EXPECT_EQ(text, "");
    }
    EXPECT_EQ(run("return (pcall(dofile, '../secret.lua'))"), "false");
    EXPECT_EQ(run("package.path = '../?.lua' return (pcall(require, 'secret'))"), "false");
}

}  // namespace
}  // namespace legions
