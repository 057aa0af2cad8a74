// Loads any bytes as a chunk, text or binary. What loads must also load back from its dump.

#include <cstdlib>
#include <vector>

#include "script/lua_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace legions;
    const auto lua = LuaAPI::NewState();
    if (lua->L_LoadBytes({data, size}, "fuzz") != ThreadStatus::LUA_OK) return 0;

    std::vector<std::uint8_t> dumped;
    lua->Dump([&](std::span<const std::uint8_t> block) { dumped.insert(dumped.end(), block.begin(), block.end()); });
    if (lua->L_LoadBytes(dumped, "dumped") != ThreadStatus::LUA_OK) std::abort();
    return 0;
}
