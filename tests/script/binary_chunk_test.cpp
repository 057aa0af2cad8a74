/*
 * Builds small precompiled chunks by hand and checks how the loader and the interpreter take them.
 * `forge` wraps instructions in an otherwise valid function and serialises it; `failureOf` loads
 * and runs the bytes in a new state and gives the error text, empty on success. The last test
 * dumps compiled scripts instead.
 */
#include "script/chunks/binary_chunk.h"

#include <gtest/gtest.h>

#include "base/system/files.h"
#include "script/lua_state.h"
#include "support/base/folders.h"

namespace legions::lua {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr auto abc = Instruction::abc;
constexpr auto abx = Instruction::abx;
constexpr Instruction leave = abc(OP_RETURN, 0, 1, 0);

// The offset counts from the instruction after the jump, so 0 simply goes on, and -2 in the first
// instruction aims at -1, before the code.
constexpr Instruction jump(int offset) {
    return abx(OP_JMP, 0, Instruction::maxJump + offset);
}

LuaWriter into(Bytes& bytes) {
    return [&bytes](std::span<const std::uint8_t> block) { bytes.insert(bytes.end(), block.begin(), block.end()); };
}

/// A vararg function of four registers, one upvalue and one constant, with that code.
Bytes forge(const std::vector<Instruction>& code) {
    Heap heap;
    LuaProto proto;
    proto.chunkName = heap.string("forged");
    proto.isVararg = true;
    proto.maxStackSize = 4;
    proto.upvalues = {{heap.string("_ENV"), true, 0}};
    proto.constants = {TValue::boolean(true)};
    proto.code = code;
    proto.lines.assign(code.size(), 1);
    Bytes bytes;
    writeChunk(proto, into(bytes));
    return bytes;
}

/// The error of loading and running the chunk.
std::string failureOf(const Bytes& chunk) {
    const auto lua = LuaAPI::NewState();
    if (lua->L_LoadBytes(chunk, "c") == LUA_OK && lua->PCall(0, 0) == LUA_OK) return "";
    return *lua->ToString(-1);
}

TEST(BinaryChunk, CodeThatWouldLeaveItsBoundsIsRefused) {
    // The control: register 3 is the last of four and `jump(0)` lands on `leave`, so the refusals
    // below are due to the instructions alone.
    ASSERT_EQ(failureOf(forge({abc(OP_MOVE, 3, 0, 0), jump(0), leave})), "");
    // Many cases go one step past a limit: operand 257 means constant 1 where there is only
    // constant 0, OP_LOADNIL 1, 3 clears registers 1 to 4, OP_CALL with 5 takes a function and
    // four arguments from registers 0 to 4, and `jump(1)` before a single `leave` aims behind the
    // code.
    const std::vector<Instruction> programs[] = {
        {},
        {abc(OP_MOVE, 0, 0, 0)},
        {Instruction{63}, leave},
        {abc(OP_MOVE, 4, 0, 0), leave},
        {abc(OP_ADD, 0, 257, 0), leave},
        {abx(OP_LOADK, 0, 1), leave},
        {abx(OP_LOADKX, 0, 0), leave},
        {abc(OP_LOADNIL, 1, 3, 0), leave},
        {abc(OP_LOADBOOL, 0, 0, 1), leave},
        {abc(OP_GETUPVAL, 0, 1, 0), leave},
        {abc(OP_SETTABUP, 1, 0, 0), leave},
        {abc(OP_SELF, 3, 0, 0), leave},
        {abx(OP_CLOSURE, 0, 0), leave},
        {jump(1), leave},
        {jump(-2), leave},
        {jump(1), abx(OP_LOADKX, 0, 0), Instruction::ax(OP_EXTRAARG, 0), leave},
        {abc(OP_TEST, 0, 0, 0), leave, leave},
        {abc(OP_CALL, 0, 5, 1), leave},
        {abc(OP_CALL, 0, 1, 0), leave},
        {abc(OP_VARARG, 0, 0, 0), abc(OP_CALL, 2, 0, 1), leave},
        {abc(OP_TFORCALL, 0, 0, 1), leave},
        {abc(OP_SETLIST, 0, 1, 0), Instruction::ax(OP_EXTRAARG, 20000000), leave},
        {abc(OP_RETURN, 2, 4, 0)}};
    for (const auto& code : programs)
        EXPECT_EQ(failureOf(forge(code)), "c: corrupted precompiled chunk") << &code - programs;
}

TEST(BinaryChunk, ValuesOfTheWrongTypeAreErrorsAtRunTime) {
    // The loader accepts both programs, since what a register holds is known only when they run;
    // hence the errors begin with the forged name and line instead of "c".
    EXPECT_EQ(failureOf(forge({abc(OP_SETLIST, 0, 1, 1), leave})), "forged:1: table expected");
    EXPECT_EQ(failureOf(forge({abc(OP_NEWTABLE, 0, 0, 0), abx(OP_FORLOOP, 0, Instruction::maxJump), leave})),
              "forged:1: 'for' initial value must be a number");
}

TEST(BinaryChunk, ForeignHeadersAndConstantsAreRefused) {
    Bytes chunk = forge({leave});
    // The constant's type and value come before one upvalue and two empty lists.
    chunk[chunk.size() - 28] = 5;
    EXPECT_EQ(failureOf(chunk), "c: LoadConstants unknown type: 5 precompiled chunk");
    // The damaged constant is still there, so this error also shows that the header is checked
    // before the constants.
    chunk[10] = 4;
    EXPECT_EQ(failureOf(chunk), "c: incompatible precompiled chunk");
}

TEST(BinaryChunk, WhatTheCompilerWritesLoadsBackUnchanged) {
    for (const auto& file : std::filesystem::directory_iterator(checkoutFolder() / "tests/script/language")) {
        const auto lua = LuaAPI::NewState();
        ASSERT_EQ(lua->L_LoadBuffer(*readFile(file), "c"), LUA_OK) << file;
        Bytes first;
        Bytes second;
        lua->Dump(into(first));
        ASSERT_EQ(lua->L_LoadBytes(first, "c"), LUA_OK) << file;
        lua->Dump(into(second));
        // Comparing two dumps covers all that a dump holds, with no list of fields to maintain.
        EXPECT_EQ(first, second) << file;
    }
}

}  // namespace
}  // namespace legions::lua
