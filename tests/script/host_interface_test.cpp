/*
 * Drives the script state as a host program does: through its stack, registry, host functions,
 * coroutines and errors. The fixture opens one state with the libraries; `define` makes a host
 * function global and `run` executes a chunk and gives its result or error as text. The tests then
 * check number conversion, references, the state after a failure and the freeing of memory. Script
 * errors are caught by protected calls, whereas other C++ exceptions pass through them to the
 * host.
 */
#include <gmock/gmock.h>

#include "script/fixed/math.h"
#include "script/lua_state.h"
#include "support/base/expected_error.h"

namespace legions {
namespace {

using enum LuaType;
using enum ThreadStatus;
using FP::Number;

class ScriptHost : public testing::Test {
protected:
    ScriptHost() { lua.L_OpenLibs(); }

    /// The chunk's first result, or its error, as text.
    std::string run(std::string_view source) {
        if (lua.L_LoadBuffer(source, "c") == LUA_OK) lua.PCall(0, 1);
        const std::string text = lua.L_ToString(-1);
        // Two values go: the result or error, and the text that `L_ToString` pushed for it. The
        // text was copied before.
        lua.Pop(2);
        return text;
    }

    void define(std::string_view name, HostFunction function) {
        lua.PushHostFunction(function);
        lua.SetGlobal(name);
    }

    // Must stay above `lua`, which refers to the state it owns.
    std::unique_ptr<ILuaState> state = LuaAPI::NewState();
    ILuaState& lua = *state;
};

TEST_F(ScriptHost, ConvertsNumbersAtTheBoundary) {
    struct Case {
        const char* text;
        std::int64_t raw;
        int integer;
        std::uint32_t word;
    };
    // Integers round down and keep the low 32 bits: -0.5 gives -1, and 2^32 + 2 gives 2. Unsigned
    // values are clamped instead, to 0 and to 4294967295, and lose precision like a float:
    // 16777217, or 2^24 + 1, comes out as 16777216.
    const Case cases[] = {{"-0.5", -2048, -1, 0},
                          {" 12.5 ", 51200, 12, 12},
                          {"16777217", 16777217LL * 4096, 16777217, 16777216},
                          {"4294967298", 4294967298LL * 4096, 2, 4294967295}};
    for (const Case& c : cases) {
        lua.PushString(c.text);
        EXPECT_EQ(lua.ToNumber(-1).raw(), c.raw) << c.text;
        EXPECT_EQ(lua.ToInteger(-1), c.integer) << c.text;
        EXPECT_EQ(lua.ToUnsigned(-1), c.word) << c.text;
    }
    lua.PushString("1e3");
    EXPECT_FALSE(lua.ToNumberX(-1));
    // The slot just above the top may be asked for, but has no text.
    EXPECT_FALSE(lua.ToString(lua.GetTop() + 1));

    lua.PushUnsigned(4294967295);
    // Reading a number as text replaces it on the stack by that text, as the next check shows; the
    // subtraction then converts "-1" back.
    EXPECT_EQ(lua.ToString(-1), "-1");
    EXPECT_EQ(lua.Type(-1), LUA_TSTRING);
    lua.PushInteger(3);
    lua.Arith(LuaOp::LUA_OPSUB);
    EXPECT_EQ(lua.ToInteger(-1), -4);
}

TEST_F(ScriptHost, IdentifiersAreKeysButNoNumbers) {
    define("id", [](ILuaState& lua) {
        // Gives 2^64 - 2 for 1 and 2^64 - 3 for 2. Passing through a floating-point number would
        // make them equal.
        lua.PushUInt64(~std::uint64_t{0} - lua.L_CheckUnsigned(1));
        return 1;
    });
    EXPECT_EQ(run("local t = {[id(1)] = 'one'} return type(id(1)) .. t[id(1)] .. tostring(id(1) == id(2))"),
              "UInt64onefalse");
    EXPECT_EQ(run("return id(1) + 1"), "c:1: attempt to perform arithmetic on a UInt64 value");
    EXPECT_EQ(run("return id(1) < id(2)"), "c:1: attempt to compare two UInt64 values");
}

TEST_F(ScriptHost, ReferencesKeepValuesAndAreReused) {
    const auto keep = [this](const char* source) {
        lua.L_DoString(source);
        return lua.L_Ref(LUA_REGISTRYINDEX);
    };
    EXPECT_EQ(keep("return nil"), LUA_REFNIL);
    const int first = keep("return 1");
    const int second = keep("return 2");
    const int kept = keep("local t = {'alive'} return function() return t[1] end");
    // The two special references are ignored. Freed slots are reused last first, so `second` comes
    // back before `first`, and the third request takes a new slot behind `kept`.
    for (const int reference : {first, LUA_NOREF, second, LUA_REFNIL}) lua.L_Unref(LUA_REGISTRYINDEX, reference);
    EXPECT_EQ(keep("return 3"), second);
    EXPECT_EQ(keep("return 4"), first);
    EXPECT_EQ(keep("return 5"), kept + 1);

    // Makes enough garbage to set the collector to work while the registry alone holds the closure
    // and, through it, its table.
    run("for i = 1, 100000 do local garbage = {i .. ''} end");
    lua.RawGetI(LUA_REGISTRYINDEX, kept);
    lua.Call(0, 1);
    EXPECT_EQ(lua.ToString(1), "alive");
}

TEST_F(ScriptHost, HostFailuresPassThroughProtectedCallsAndLeaveTheStateUsable) {
    define("broken", [](ILuaState&) -> int { throw std::out_of_range("no such row"); });
    // Stays at the bottom of the stack, where the count of 1 at the end shows that the failures
    // removed neither too much nor too little.
    lua.PushInteger(7);
    // More rounds than the nesting limit: a level that stayed counted would show.
    for (int round = 0; round < 300; ++round) {
        // `peek` captures a local that is still on the stack when the exception leaves the chunk.
        // The upvalue must be closed on the way out for `peek()` to give 5 at the end.
        EXPECT_THROW(run("local n = 5 peek = function() return n end pcall(math.sqrt, -1)"), FP::ArithmeticError);
        EXPECT_THROW(run("xpcall(string.rep, error, 'a', 2)"), NotImplementedError);
        EXPECT_THROW(run("pcall(string.find, 'a', '%g')"), NotImplementedError);
        EXPECT_THROW(run("co = coroutine.create(function() pcall(broken) end) coroutine.resume(co)"),
                     std::out_of_range);
    }
    EXPECT_THROW(lua.Arith(LuaOp::LUA_OPPOW), NotImplementedError);
    EXPECT_THROW(run("dofile()"), NotImplementedError);
    EXPECT_EQ(lua.GetTop(), 1);
    EXPECT_EQ(run("return peek() .. coroutine.status(co)"), "5dead");
}

TEST_F(ScriptHost, AnUnprotectedErrorReachesTheHostWithItsStatus) {
    define("find", [](ILuaState& lua) -> int { lua.L_Error("module '{0}' not found", lua.L_CheckString(1)); });
    ASSERT_EQ(lua.L_LoadString("\nfind('x')"), LUA_OK);
    try {
        lua.Call(0, 0);
        ADD_FAILURE();
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.status(), LUA_ERRRUN);
        // `L_LoadString` uses the source as the chunk's name, so the message begins with the whole
        // text, line break included.
        EXPECT_STREQ(error.what(), "\nfind('x'):2: module 'x' not found");
    }
    EXPECT_EQ(lua.GetTop(), 0);
    EXPECT_EQ(lua.L_DoString("x = = 1"), LUA_ERRSYNTAX);
}

TEST_F(ScriptHost, MisuseOfTheStackIsAScriptError) {
    // Each misuse starts from an empty stack, and sizes and indices are mostly one past what is
    // allowed. `SetTop(0)` below clears what a case pushed before it failed.
    const std::pair<const char*, void (*)(ILuaState&)> cases[] = {
        {"stack overflow",
         [](ILuaState& lua) {
             for (int i = 0; i <= LUA_MINSTACK; ++i) lua.PushNil();
         }},
        {"invalid index", [](ILuaState& lua) { lua.ToBoolean(-1); }},
        {"unacceptable index", [](ILuaState& lua) { lua.Type(LUA_MINSTACK + 1); }},
        {"upvalue index too large", [](ILuaState& lua) { lua.PushHostClosure(nullptr, 256); }},
        {"not enough elements in the stack", [](ILuaState& lua) { lua.Call(0, 0); }},
        {"new top too large", [](ILuaState& lua) { lua.SetTop(LUA_MINSTACK + 1); }},
        {"invalid new top", [](ILuaState& lua) { lua.Pop(1); }},
        {"table expected", [](ILuaState& lua) { lua.RawGetI(1, 1); }},
        {"table overflow", [](ILuaState& lua) { lua.CreateTable((1 << 30) + 1, 0); }},
        {"moving among independent states", [](ILuaState& lua) { lua.XMove(*LuaAPI::NewState(), 0); }},
        {"not enough elements to move", [](ILuaState& lua) { lua.XMove(lua.NewThread(), 2); }}};
    for (const auto& [message, misuse] : cases) {
        EXPECT_THAT([&] { misuse(lua); }, testing::ThrowsMessage<ScriptError>(testing::StrEq(message)));
        lua.SetTop(0);
    }
}

// Runs in place of the rest of the host function once the thread is resumed. The first argument,
// 20, is still at index 1 and the answer, 3, follows it; with the context of 100 the sum is 123.
int addContextToAnswer(ILuaState& lua) {
    int context = 0;
    EXPECT_EQ(lua.GetContext(context), LUA_YIELD);
    lua.PushInteger(lua.ToInteger(1) + lua.ToInteger(2) + context);
    return 1;
}

TEST_F(ScriptHost, AHostFunctionGoesOnInItsContinuation) {
    define("ask", [](ILuaState& lua) {
        lua.PushString("question");
        return lua.YieldK(1, 100, addContextToAnswer);
    });
    ILuaState& thread = lua.NewThread();
    EXPECT_EQ(&thread.MainThread(), &lua);
    thread.L_LoadString("return ask(20), 'end'");
    ASSERT_EQ(thread.Resume(&lua, 0), LUA_YIELD);
    ASSERT_EQ(thread.GetTop(), 1);
    // A suspended thread accepts only a resume, and the refused call leaves the yielded value
    // where it was.
    EXPECT_THROW(thread.Call(0, 0), ScriptError);
    EXPECT_EQ(thread.ToString(1), "question");

    // The question must go first, so that the answer is the one value handed to the continuation.
    thread.Pop(1);
    thread.PushInteger(3);
    ASSERT_EQ(thread.Resume(&lua, 1), LUA_OK);
    EXPECT_EQ(thread.GetTop(), 2);
    EXPECT_EQ(thread.ToInteger(1), 123);
}

// This is how the simulation raises an event from a host function that a coroutine called.
TEST_F(ScriptHost, TheMainThreadTakesCallsWhileACoroutineRuns) {
    // The main thread is itself waiting in the resume of the coroutine here. The loop makes the
    // collector run meanwhile, and the table `t`, which the coroutine still uses, must survive it.
    define("raise", [](ILuaState& lua) {
        ILuaState& main = lua.MainThread();
        EXPECT_EQ(main.L_DoString("for i = 1, 50000 do local t = {} end error('in the listener')"), LUA_ERRRUN);
        // Takes the error message away again, as the main thread's stack must be as the
        // interrupted call left it.
        main.Pop(1);
        return 0;
    });
    EXPECT_EQ(run("return coroutine.wrap(function(t) raise() coroutine.yield(t[1]) end)({'went on'})"), "went on");
}

TEST_F(ScriptHost, ObjectsPrintAndOrderAlikeInEveryState) {
    const std::string source = R"(
        local set, text = {}, ""
        for i = 1, 30 do set[{}], set[function() end] = i, -i end
        for key, value in pairs(set) do text = text .. tostring(key) .. value end
        return text)";
    const auto other = LuaAPI::NewState();
    other->L_OpenLibs();
    other->L_DoString("for i = 1, 100000 do local garbage = 'moves the collections ' .. i end");
    other->L_DoString(source);
    // Matches the garbage chunk that the other state ran, so that both have created the same
    // number of objects before the source. The strings made there must not influence the order or
    // the printed names.
    run("");
    EXPECT_EQ(run(source), other->ToString(-1));
}

TEST_F(ScriptHost, DroppingTheStateFreesCycles) {
    auto object = std::make_shared<int>(1);
    lua.PushLightUserData(object);
    EXPECT_EQ(lua.ToUserData(-1), object);
    EXPECT_EQ(lua.PeekUserData(-1), object.get());
    // One owner is the test and the other the value on the stack; peeking gives a plain pointer
    // and adds none.
    EXPECT_EQ(object.use_count(), 2);
    lua.PushUInt64(7);
    EXPECT_EQ(lua.PeekUserData(-1), nullptr);
    lua.Pop(1);
    lua.SetGlobal("object");
    // The table refers to itself and to a suspended coroutine whose stack holds the table, so
    // counting references could never free them. After the reset `lua` refers to nothing and must
    // not be used.
    run("local t = {object} t.self = t; t.thread = coroutine.wrap(function() coroutine.yield(t) end) t.thread()");
    state.reset();
    EXPECT_EQ(object.use_count(), 1);
}

TEST_F(ScriptHost, ScriptProductsAreGuarded) {
    const ExpectedError guard("FPNumber data is too big!!!");
    // 600000 is raw 2457600000, above the limit of 2^31, so the square is reported, but the
    // product with the small 2 is not.
    run("local large = 600000 return large * large, large * 2");
    EXPECT_EQ(guard.count(), 1);
}

}  // namespace
}  // namespace legions
