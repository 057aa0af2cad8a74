/*
 * Starts a MariaDB server through a shell script, reads the settings file, sends statements
 * through the command-line client and stops the server by its pid. The steps meet in files of one
 * folder, which holds the logs, settings, pid, socket and query output. The programs go through
 * `run`, which blocks until they exit and turns failure into an exception.
 */
#include "support/db/battle_db.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "base/failure.h"
#include "base/system/files.h"
#include "support/base/test_deadline.h"

extern char** environ;

namespace legions {
namespace {

constexpr std::chrono::seconds kStopLimit(20);

/// Runs a program to its end, with its output in `output` when given; throws unless it succeeds.
void run(std::vector<std::string> command, const std::filesystem::path& output = {}) {
    // These pointers lead into the strings of `command`, which must stay unchanged until the
    // spawn; the closing null ends the list.
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Must follow the open: stderr then shares stdout's file and offset, so neither overwrites
        // the other.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) fail("cannot start {}: {}", command[0], std::strerror(error));
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code and counts as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail("{} failed", command[0]);
}

std::map<std::string, std::string> readSettings(const std::filesystem::path& file) {
    std::map<std::string, std::string> settings;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        // Splits at the first `=`, so `a=b=c` gives `a` the value `b=c`. Lines without one are
        // skipped, and a repeated name keeps its last value.
        const auto equals = line.find('=');
        if (equals != std::string::npos) settings[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return settings;
}

/// In the build's folder, which `make clean` empties.
std::filesystem::path cacheFolder() {
    // Two levels above the running program: `/b/bin/tests` gives `/b/cache/battle_db`.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "cache/battle_db";
}

}  // namespace

BattleDbServer::BattleDbServer() : settingsFile_(folder_.path() / "tools.ini") {
    try {
        // A busy machine may take long to start it: it may take as long as the test may run.
        const auto patience = std::chrono::duration_cast<std::chrono::seconds>(testDeadline::leftToGiveUp());
        // `env` sets the variables for the script alone. The wait is at least 1 second, even with
        // no time left.
        run({"env", "BATTLE_DB_CACHE=" + cacheFolder().string(),
             fmt::format("BATTLE_DB_START_SECONDS={}", std::max<std::int64_t>(patience.count(), 1)),
             (checkoutFolder() / "scripts/battle_db/start.sh").string(), folder_.path().string()},
            folder_.path() / "start.log");
    } catch (const std::exception& failure) {
        // A log that cannot be read adds nothing to the message.
        const auto logOf = [&](const char* name) { return readFile(folder_.path() / name).value_or(""); };
        fail("{}:\n{}{}{}", failure.what(), logOf("start.log"), logOf("install.log"), logOf("mariadbd.log"));
    }
    settings_ = readSettings(settingsFile_);
}

BattleDbServer::~BattleDbServer() {
    const std::optional<std::string> pid = readFile(folder_.path() / "mariadbd.pid");
    if (!pid) return;
    const pid_t server = std::stoi(*pid);
    kill(server, SIGTERM);
    // The server is no child of ours, so its end is seen by its pid going away.
    const auto limit = std::chrono::steady_clock::now() + kStopLimit;
    // Signal 0 only asks whether the pid exists. This body runs before `folder_` is destroyed, so
    // the server gets up to 20 seconds to end while its files remain.
    while (kill(server, 0) == 0 && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

std::string BattleDbServer::query(const std::string& statement) const {
    const std::filesystem::path output = folder_.path() / "query.out";
    // `--no-defaults` counts only as the first option. The statement is one argument with no shell
    // between, so its quotes need no escaping.
    run({"mariadb", "--no-defaults", "--socket=" + (folder_.path() / "mariadbd.sock").string(), "-uroot", "-N", "-B",
         "-e", statement},
        output);
    return readFile(output).value_or("");
}

}  // namespace legions
