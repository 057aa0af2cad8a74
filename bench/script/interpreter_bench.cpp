// Each program has a twin in Python, which it must not be slower than: see compare_with_python.py.

#include <benchmark/benchmark.h>

#include "base/system/files.h"
#include "battle/script/lua_state.h"
#include "support/base/folders.h"

namespace legions {
namespace {

void script(benchmark::State& state, const std::string& name) {
    const std::string source = readFile(checkoutFolder() / "bench/script/programs" / (name + ".lua")).value();
    for ([[maybe_unused]] const auto round : state) {
        const auto lua = LuaAPI::NewState();
        lua->L_OpenLibs();
        if (lua->L_DoString(source) != ThreadStatus::LUA_OK) return state.SkipWithError(lua->L_ToString(-1).c_str());
    }
    state.SetLabel("target: as fast as its twin in Python");
}

BENCHMARK_CAPTURE(script, calls, "calls")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(script, tables, "tables")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(script, strings, "strings")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(script, closures, "closures")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace legions
