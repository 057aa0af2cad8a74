// Each program has a twin in Python, timed in the same run: the program is to take at most a third of its twin's time.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>

#include "base/system/files.h"
#include "base/text/strings.h"
#include "bench/anchors.h"
#include "script/lua_state.h"
#include "support/base/folders.h"

namespace legions {
namespace {

/// Times the twin inside its own process, so that the start of Python does not count, as ours is not counted either.
constexpr const char* kTimedTwin =
    "import runpy, sys, time; start = time.perf_counter(); runpy.run_path(sys.argv[1]); "
    "print(time.perf_counter() - start)";

std::filesystem::path program(const std::string& name, const char* extension) {
    return checkoutFolder() / "bench/script/programs" / (name + extension);
}

void script(benchmark::State& state, const std::string& name) {
    const std::string source = readFile(program(name, ".lua")).value();
    for ([[maybe_unused]] const auto round : state) {
        const auto lua = LuaAPI::NewState();
        lua->L_OpenLibs();
        if (lua->L_DoString(source) != ThreadStatus::LUA_OK) return state.SkipWithError(lua->L_ToString(-1).c_str());
    }
    state.SetLabel("target: a third of its twin's time in Python");
}

/// The seconds that the twin took, or nothing when it failed.
std::optional<double> runTwin(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    if (pclose(pipe) != 0) return std::nullopt;
    return parseDouble(trim(output));
}

void python(benchmark::State& state, const std::string& name) {
    const std::string command = fmt::format("python3 -c '{}' '{}'", kTimedTwin, program(name, ".py").string());
    for ([[maybe_unused]] const auto round : state) {
        const std::optional<double> seconds = runTwin(command);
        if (!seconds) return state.SkipWithError(("the twin failed: " + command).c_str());
        state.SetIterationTime(*seconds);
    }
    state.SetLabel("anchor");
}

[[maybe_unused]] const bool registered = [] {
    for (const std::string name : {"calls", "tables", "strings", "closures"}) {
        benchmark::RegisterBenchmark(("script/" + name).c_str(), script, name)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("python/" + name).c_str(), python, name)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        BenchAnchor::all().emplace_back("script/" + name, "python/" + name);
    }
    return true;
}();

}  // namespace
}  // namespace legions
