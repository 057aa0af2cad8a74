#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace legions {

/// Holds a test program back until the machine has room for it: ctest starts as many tests at once as there are
/// cores, whatever memory is left, and under the sanitizers a test that draws windows holds up to 2 GB. Two suites side
/// by side, or other work, then took more than the machine had, and the kernel killed a test without a word.
///
/// The programs let in keep a ledger in a folder that every suite on the machine shares: an entry a program, naming
/// the most that it will hold. A program is let in once the memory available covers its own need and what those
/// already let in are still to take (their need less what they hold now), so that programs that started a moment ago
/// and have not grown yet are counted too.
class MemoryGate {
public:
    using Clock = std::chrono::steady_clock;

    struct Machine {
        /// What the system can still give, in bytes.
        std::function<uint64_t()> available;
        /// What the process holds now, in bytes, or none once it has ended.
        std::function<std::optional<uint64_t>(pid_t)> resident;
    };
    static Machine thisMachine();

    MemoryGate(std::filesystem::path ledger, uint64_t need, Machine machine = thisMachine());
    /// Takes this program's entry out of the ledger.
    ~MemoryGate();
    MemoryGate(const MemoryGate&) = delete;
    MemoryGate& operator=(const MemoryGate&) = delete;

    /// Waits until there is room and enters this program in the ledger; false if `giveUpAt` came first, in which case
    /// the program is entered all the same, as it goes on.
    bool enter(Clock::time_point giveUpAt);

    /// What the programs in the ledger other than this one are still to take; forgets those that have ended.
    uint64_t stillToTake() const;

private:
    bool enterIfRoom() const;

    std::filesystem::path ledger_;
    uint64_t need_;
    Machine machine_;
    bool entered_ = false;
};

/// The gate of a test program that ctest runs, which `LEGIONS_TEST_MEMORY_MIB` (set by cmake/tests.cmake) gives its
/// need, once entered: it waits at most `patience`, saying so, and then goes on. None for a program run by hand, a
/// listing of the tests or a death test's child, which pass at once.
std::unique_ptr<MemoryGate> waitForMemory(std::chrono::milliseconds patience);

}  // namespace legions
