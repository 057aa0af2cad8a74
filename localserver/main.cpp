/*
 * Turns the command line into options, serves the game on a second thread and holds the main
 * thread until a signal comes or the client that it started ends. The ending signals are blocked
 * before any thread starts, so that sigwait on the main thread receives them. Clients learn the
 * address from a file, from their environment, or both. When serve returns, its objects go in
 * reverse order: the serving thread is stopped and joined, the address file removed, and the
 * server closed last.
 */
#include <CLI/CLI.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <ctime>
#include <thread>

#include "base/failure.h"
#include "base/log.h"
#include "base/system/files.h"
#include "localserver/local_server.h"
#include "localserver/world/calendar.h"

namespace {

using namespace legions;
using namespace legions::localserver;

constexpr int kSecondsPerHour = 3600;
// The shells' convention: a client ended by SIGTERM, which is 15, gives 143.
constexpr int kKilledBySignal = 128;

LocalServer::Options optionsForNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset includes summer time and loses any part of an hour: 19800 s gives 5.
    return {.startTime = static_cast<uint32_t>(now),
            .timezone = static_cast<int8_t>(local.tm_gmtoff / kSecondsPerHour)};
}

/// Blocks the signals that end the server, in this thread and all that it starts, so that they can be waited for.
sigset_t blockEndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    // SIGCHLD is in the set so that the child's end wakes the same wait. Blocked, it stays pending
    // even if the child ends before the wait begins.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGCHLD}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// The command must not be empty. It is taken by value because the argument list needs writable
// strings, which have to live until the child is started.
pid_t spawn(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    // A child inherits the mask of its parent, and with the ending signals still blocked it would
    // not react to those passed on to it. The empty mask counts only with the flag set below.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t child = 0;
    // The error is the return value, not errno. The child gets the current environment, so the
    // address must have been set by now.
    const int error = posix_spawnp(&child, arguments[0], nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) fail("cannot start {}: {}", command[0], std::strerror(error));
    return child;
}

/// Waits for a signal, or for the end of the child if there is one; gives the status to exit with.
int waitForEnd(const sigset_t& signals, pid_t child) {
    for (int signal = 0, status = 0; sigwait(&signals, &signal) == 0;) {
        // Without a child the first signal ends the server, with status 0.
        if (child == 0) return 0;
        // The signal is passed on and the wait continues, so the server outlives a client that
        // takes its time to close.
        if (signal != SIGCHLD) kill(child, signal);
        // SIGCHLD also comes when a child is merely stopped; waitpid then gives 0 and the loop
        // waits on.
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBySignal + WTERMSIG(status);
    }
    // Reached only if sigwait itself fails.
    return 1;
}

/// What a client must be told to find the server, as the variables that it reads.
std::vector<std::pair<std::string, std::string>> addressForClients(const Ports& ports) {
    // The address file and the environment of a started client are both made from this list, so a
    // variable added here reaches both.
    return {{"LEGIONS_ENTRY_HOST", kLoopback},
            {"LEGIONS_LOG_HOST", kLoopback},
            {"LEGIONS_ENTRY_PORT", std::to_string(ports.entry)},
            {"LEGIONS_FILE_PORT", std::to_string(ports.file)},
            {"LEGIONS_LOG_PORT", std::to_string(ports.log)},
            {"LEGIONS_BATTLE_CHECK_HOST", kLoopback},
            {"LEGIONS_BATTLE_CHECK_PORT", std::to_string(ports.battleCheck)},
            {"LEGIONS_PK_CHECK_PORT", std::to_string(ports.pkCheck)}};
}

/// Lets a second client find the server while it runs; the file goes with the server.
class AddressFile {
public:
    AddressFile(std::filesystem::path path, const Ports& ports) : path_(std::move(path)) {
        // An empty path means that no file was asked for, and the destructor then removes none.
        if (path_.empty()) return;
        std::string lines;
        for (const auto& [name, value] : addressForClients(ports)) lines += fmt::format("{}={}\n", name, value);
        writeFile(path_, lines);
    }
    ~AddressFile() {
        // Takes the error in place of an exception, which must not leave a destructor; the file
        // may be gone already.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove(path_, ignored);
    }
    // The end of a copy would remove the file while the first object still stands for it.
    AddressFile(const AddressFile&) = delete;
    AddressFile& operator=(const AddressFile&) = delete;

private:
    std::filesystem::path path_;
};

int serve(const LocalServer::Options& options, const std::filesystem::path& addressFile,
          const std::vector<std::string>& command) {
    // Must come before the server is made: its listeners' threads inherit the mask, and a thread
    // without it could take a signal and end the process at once.
    const sigset_t signals = blockEndingSignals();
    LocalServer server(options);
    const Ports& ports = server.ports();
    logInfo("local server on {}: game {}, entry {}, file {}, log {}, battle check {} and {}", kLoopback, ports.game,
            ports.entry, ports.file, ports.log, ports.battleCheck, ports.pkCheck);
    // Written once the server listens, so that ports given as 0 are already the real ones.
    const AddressFile told(addressFile, ports);
    // Declared last, so destroyed first: it asks run to stop and joins it while the server still
    // exists.
    const std::jthread serving([&](std::stop_token stop) { server.run(stop); });
    if (command.empty()) return waitForEnd(signals, 0);

    // The 1 overwrites variables already set, so a client does not follow an older address from
    // the shell.
    for (const auto& [name, value] : addressForClients(ports)) setenv(name.c_str(), value.c_str(), 1);
    return waitForEnd(signals, spawn(command));
}

}  // namespace

int main(int argc, char** argv) {
    LocalServer::Options options = optionsForNow();
    std::vector<std::string> command;
    bool freePorts = false;
    std::filesystem::path addressFile;

    CLI::App app("Stands in for the servers of Legions, on this machine only. Players are kept in memory.");
    app.option_defaults()->always_capture_default();
    // 0 is allowed, and asks for a free port.
    const CLI::Range port(0, 65535);
    app.add_option("--game-port", options.ports.game, "Port of the game server")->check(port);
    app.add_option("--entry-port", options.ports.entry, "Port of the entry and content servers")->check(port);
    app.add_option("--file-port", options.ports.file, "Port of the file server")->check(port);
    app.add_option("--log-port", options.ports.log, "Port of the log server")->check(port);
    app.add_option("--battle-check-port", options.ports.battleCheck, "Port of the battle editor's check service")
        ->check(port);
    app.add_option("--pk-check-port", options.ports.pkCheck, "Port of the check service of the random duel test")
        ->check(port);
    app.add_flag("--free-ports", freePorts, "Take whatever ports are free");
    app.add_option("--population-seed", options.populationSeed, "Draws the server's own players");
    app.add_option("--pvp-bot-seconds", options.pvpBotSeconds,
                   "How long a lone duellist waits for another player before a bot takes the other side");
    std::string clock;
    app.add_option("--clock", clock,
                   "Starts the server's clock at this time of the machine's zone, as 2027-01-04T20:00, and runs it on "
                   "from there; calendars, seasons and activities follow it. A client learns it at its login")
        ->check(CLI::Validator(
            [&](const std::string& text) {
                // An empty string tells CLI11 that the value is good; any other is the message
                // shown.
                return stampOf(text, options.timezone) ? std::string() : "not a time as 2027-01-04T20:00: " + text;
            },
            "TIME"));
    app.add_option("--address-file", addressFile,
                   "Writes the address that a client needs to this file while the server runs, as NAME=value lines");
    app.add_option("command", command,
                   "After --: a client to run. It is told the address, and the server ends with it");
    CLI11_PARSE(app, argc, argv);
    // Comes after parsing, so the flag wins over any port named beside it.
    if (freePorts) options.ports = {0, 0, 0, 0, 0, 0};
    // The check above has already read this text with the same timezone, so there is a value to
    // take.
    if (!clock.empty()) options.startTime = *stampOf(clock, options.timezone);

    try {
        // A port in use or a damaged table throws from the server's constructor and ends here,
        // with status 1.
        return serve(options, addressFile, command);
    } catch (const std::exception& failure) {
        logError("{}", failure.what());
        return 1;
    }
}
