/*
 * Decides by a shared folder of entries, one file a process, whether this program may start its
 * work. waitForMemory builds the gate from the environment and calls enter(), which tries
 * enterIfRoom() every 100 ms until it succeeds or time is up. Each try adds up what the other
 * entries still lack, and writes this program's own entry under the same lock. The destructor
 * removes that entry, so the gate must live as long as the memory is in use.
 */
#include "support/runner/memory_gate.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

namespace legions {
namespace {

constexpr uint64_t kMebibyte = 1024 * 1024;

/// The number of kB that a line "Key:   1234 kB" of a file of /proc gives, in bytes.
std::optional<uint64_t> procBytes(const std::filesystem::path& file, const std::string& key) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(key + ":")) continue;
        const size_t digits = line.find_first_of("0123456789");
        if (digits == std::string::npos) return std::nullopt;
        // strtoull stops at the blank before the unit: "1234 kB" gives 1234 * 1024 = 1263616
        // bytes.
        return std::strtoull(line.c_str() + digits, nullptr, 10) * 1024;
    }
    return std::nullopt;
}

// The whole name must be a positive number, which keeps the file "lock" from being read as an
// entry.
std::optional<pid_t> pidNamed(const std::string& name) {
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc() || end != name.data() + name.size() || pid <= 0) return std::nullopt;
    return pid;
}

/// The ledger's lock, held while a program reads the ledger and enters itself, so that two programs starting at once
/// cannot both count the same room.
class LedgerLock {
public:
    // flock waits until the other holder closes its file. O_CLOEXEC keeps a program started from
    // this one from inheriting the descriptor, and the lock with it.
    explicit LedgerLock(const std::filesystem::path& ledger)
        : fd_(open((ledger / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
        if (fd_ >= 0) flock(fd_, LOCK_EX);
    }
    ~LedgerLock() {
        if (fd_ >= 0) close(fd_);
    }
    LedgerLock(const LedgerLock&) = delete;
    LedgerLock& operator=(const LedgerLock&) = delete;

private:
    int fd_;
};

}  // namespace

MemoryGate::Machine MemoryGate::thisMachine() {
    // Without a reading the machine counts as full, so a program with a need waits until its time
    // is up.
    return {[] { return procBytes("/proc/meminfo", "MemAvailable").value_or(0); },
            // A process that has ended but is not yet waited for has a status without memory.
            [](pid_t pid) { return procBytes("/proc/" + std::to_string(pid) + "/status", "VmRSS"); }};
}

MemoryGate::MemoryGate(std::filesystem::path ledger, uint64_t need, Machine machine)
    : ledger_(std::move(ledger)), need_(need), machine_(std::move(machine)) {
    std::error_code ignored;
    std::filesystem::create_directories(ledger_, ignored);
}

MemoryGate::~MemoryGate() {
    if (!entered_) return;
    std::error_code ignored;
    std::filesystem::remove(ledger_ / std::to_string(getpid()), ignored);
}

bool MemoryGate::enter(Clock::time_point giveUpAt) {
    bool toldOfTheWait = false;
    while (!enterIfRoom()) {
        // Looked at only after a failed try, so even a time already past gets one try.
        if (Clock::now() >= giveUpAt) {
            std::fprintf(stderr, "Found no room for %llu MiB in time; going on.\n",
                         static_cast<unsigned long long>(need_ / kMebibyte));
            // Entered without room, so that the programs that come later still count this one.
            const LedgerLock lock(ledger_);
            std::ofstream(ledger_ / std::to_string(getpid())) << need_;
            entered_ = true;
            return false;
        }
        if (!toldOfTheWait) {
            std::fprintf(stderr, "Waiting for %llu MiB of memory: %llu available, %llu still to be taken.\n",
                         static_cast<unsigned long long>(need_ / kMebibyte),
                         static_cast<unsigned long long>(machine_.available() / kMebibyte),
                         static_cast<unsigned long long>(stillToTake() / kMebibyte));
            toldOfTheWait = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    entered_ = true;
    return true;
}

bool MemoryGate::enterIfRoom() const {
    const LedgerLock lock(ledger_);
    // With 4000 MiB available, a need of 2000 and another program that holds 500 of its 3000, 2000
    // + 2500 is too much and this one waits; with 4500 it enters.
    if (machine_.available() < need_ + stillToTake()) return false;
    std::ofstream(ledger_ / std::to_string(getpid())) << need_;
    return true;
}

uint64_t MemoryGate::stillToTake() const {
    uint64_t total = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(ledger_, error)) {
        const std::optional<pid_t> pid = pidNamed(entry.path().filename().string());
        // The own process is left out, as enterIfRoom() adds its need itself.
        if (!pid || *pid == getpid()) continue;
        const std::optional<uint64_t> resident = machine_.resident(*pid);
        if (!resident) {
            std::error_code ignored;
            std::filesystem::remove(entry.path(), ignored);
            continue;
        }
        uint64_t need = 0;
        std::ifstream(entry.path()) >> need;
        // min keeps the unsigned difference from wrapping: a program that holds 150 of a stated
        // 100 has 0 still to take.
        total += need - std::min(need, *resident);
    }
    return total;
}

std::unique_ptr<MemoryGate> waitForMemory(std::chrono::milliseconds patience) {
    const char* mebibytes = std::getenv("LEGIONS_TEST_MEMORY_MIB");
    if (mebibytes == nullptr || GTEST_FLAG_GET(list_tests) || !GTEST_FLAG_GET(internal_run_death_test).empty()) {
        return nullptr;
    }
    const char* temporary = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. Programs see each other's entries only if they arrive at
    // the same folder.
    const std::filesystem::path ledger =
        std::filesystem::path(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") / "legions-test-memory";
    auto gate = std::make_unique<MemoryGate>(ledger, std::strtoull(mebibytes, nullptr, 10) * kMebibyte);
    // The result can be dropped, as the program is in the ledger either way.
    gate->enter(MemoryGate::Clock::now() + patience);
    return gate;
}

}  // namespace legions
