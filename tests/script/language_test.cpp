/*
 * Runs scripts in the separate `legions-battle` program and checks its output, exit code and
 * memory use. `runScript` writes the text to a temporary folder, starts the program with both
 * output streams sent to files, waits for it and gathers an `Outcome`. Each `.lua` file in the
 * language folder becomes a test of its own, and the last tests check the driver's streams and the
 * collector.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/system/files.h"
#include "support/base/folders.h"

namespace legions {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    // Stays -1 when the program could not be started or was ended by a signal.
    int exitCode = -1;
    std::string output;
    std::string errors;
    long peakKilobytes = 0;
};

/// Runs `legions-battle script` on the text.
Outcome runScript(const std::string& text) {
    const TemporaryFolder folder;
    std::string program = packedContentFolder().parent_path() / "bin/legions-battle";
    std::string command = "script";
    std::string script = folder.path() / "test.lua";
    const fs::path output = folder.path() / "output";
    const fs::path errors = folder.path() / "errors";
    writeFile(script, text);

    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    // With files instead of pipes the child cannot block on a full pipe while the parent waits for
    // it.
    posix_spawn_file_actions_addopen(&redirections, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&redirections, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT, 0600);
    char* arguments[] = {program.data(), command.data(), script.data(), nullptr};
    // Otherwise a sanitized build holds on to far more freed memory than any script uses.
    std::string sanitizer = "ASAN_OPTIONS=quarantine_size_mb=8";
    // This is the child's whole environment; nothing is inherited from the test.
    char* environment[] = {sanitizer.data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawn(&child, program.c_str(), &redirections, nullptr, arguments, environment);
    posix_spawn_file_actions_destroy(&redirections);
    if (failure != 0) return {.errors = "cannot start " + program};

    int status = 0;
    rusage usage{};
    // Gives the usage of this child alone, so an earlier, larger script cannot raise the peak.
    wait4(child, &status, 0, &usage);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, *readFile(output), *readFile(errors), usage.ru_maxrss};
}

fs::path languageFolder() {
    return checkoutFolder() / "tests/script/language";
}

std::vector<std::string> languageScripts() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(languageFolder())) {
        if (entry.path().extension() == ".lua") names.push_back(entry.path().stem());
    }
    // A directory is listed in no particular order; sorting keeps that of the tests stable.
    std::ranges::sort(names);
    return names;
}

class ScriptLanguage : public testing::TestWithParam<std::string> {};

TEST_P(ScriptLanguage, Holds) {
    // The checks go on the script's first line, so that failures give its own line numbers.
    const std::string checks = *readFile(languageFolder() / "checks.prelude");
    std::string quoted;
    // Writes each byte as three decimal digits, a line break as \010, so that the text fits on one
    // line and no quote ends it. The byte must be unsigned, or those above 127 would come out
    // negative.
    for (const unsigned char byte : checks) quoted += fmt::format("\\{:03}", byte);
    const std::string script = *readFile(languageFolder() / (GetParam() + ".lua"));
    // The line break before `print` keeps a closing comment from swallowing it, and "done" proves
    // that the script ran to its end.
    const Outcome outcome = runScript(fmt::format("load('{}', 'checks')() {}\nprint('done')", quoted, script));
    EXPECT_EQ(outcome.errors, "");
    EXPECT_EQ(outcome.output, "done\n");
    EXPECT_EQ(outcome.exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(, ScriptLanguage, testing::ValuesIn(languageScripts()),
                         [](const auto& test) { return test.param; });

TEST(ScriptDriver, PrintsToStandardOutputAndFailsToStandardError) {
    // The second statement fails in the host, which `pcall` does not catch, so it too ends the
    // program.
    const std::pair<const char*, const char*> failures[] = {{"error('broken')", "test.lua:2: broken\nstack traceback:"},
                                                            {"pcall(math.sqrt, -1)", "Input Error"}};
    for (const auto& [statement, message] : failures) {
        const Outcome outcome = runScript(std::string("\xEF\xBB\xBFprint(1, nil, '军')\n") + statement);
        EXPECT_EQ(outcome.output, "1\tnil\t军\n");
        EXPECT_THAT(outcome.errors, testing::HasSubstr(message));
        EXPECT_EQ(outcome.exitCode, 1);
    }
}

TEST(ScriptDriver, ReclaimsShortLivedValues) {
    // The tables of the second loop and their closures refer to each other, and the coroutines are
    // never started; the peak stays low only if all of these are collected.
    const Outcome outcome = runScript(R"(
        for i = 1, 10000000 do local t = {} end
        for i = 1, 1000000 do local t = {"text " .. i} t[2] = function() return t end end
        for i = 1, 100000 do coroutine.create(print) end)");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_LT(outcome.peakKilobytes, 100 * 1024);
}

}  // namespace
}  // namespace legions
