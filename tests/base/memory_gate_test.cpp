#include "support/runner/memory_gate.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "support/base/folders.h"
#include "support/base/test_deadline.h"

namespace legions {
namespace {

constexpr uint64_t kGigabyte = 1024ull * 1024 * 1024;

/// A machine of the test's own: what it has available, and what each program holds (a program not named has ended).
struct FakeMachine {
    uint64_t available = 0;
    std::map<pid_t, uint64_t> resident;
    /// Called at each look at what is available, with the number of looks so far.
    std::function<void(int)> onLook = [](int) {};
    int looks = 0;

    MemoryGate::Machine machine() {
        return {[this] {
                    onLook(++looks);
                    return available;
                },
                [this](pid_t pid) -> std::optional<uint64_t> {
                    const auto held = resident.find(pid);
                    if (held == resident.end()) return std::nullopt;
                    return held->second;
                }};
    }
};

void enterInLedger(const std::filesystem::path& ledger, pid_t pid, uint64_t need) {
    std::ofstream(ledger / std::to_string(pid)) << need;
}

bool isInLedger(const std::filesystem::path& ledger, pid_t pid) {
    return std::filesystem::exists(ledger / std::to_string(pid));
}

// Two programs let in a moment ago, one of which has already grown past what it said it needs; and one that ended.
class MemoryGateTest : public testing::Test {
protected:
    MemoryGateTest() {
        enterInLedger(ledger(), kStarting, 4 * kGigabyte);
        fake.resident[kStarting] = 1 * kGigabyte;
        enterInLedger(ledger(), kGrown, 1 * kGigabyte);
        fake.resident[kGrown] = 2 * kGigabyte;
        enterInLedger(ledger(), kEnded, 8 * kGigabyte);
    }

    const std::filesystem::path& ledger() const { return folder.path(); }

    static constexpr pid_t kStarting = 2'000'001;
    static constexpr pid_t kGrown = 2'000'002;
    static constexpr pid_t kEnded = 2'000'003;
    TemporaryFolder folder;
    FakeMachine fake;
};

TEST_F(MemoryGateTest, CountsWhatTheProgramsLetInHaveStillToTakeAndForgetsThoseThatEnded) {
    const MemoryGate gate(ledger(), 6 * kGigabyte, fake.machine());
    EXPECT_EQ(gate.stillToTake(), 3 * kGigabyte);
    EXPECT_FALSE(isInLedger(ledger(), kEnded));
    EXPECT_TRUE(isInLedger(ledger(), kStarting));
}

TEST_F(MemoryGateTest, LetsAProgramInOnceTheRoomCoversItsNeedAndWhatOthersAreStillToTake) {
    for (const auto& [available, letIn] : {std::pair{9 * kGigabyte, true}, {9 * kGigabyte - 1, false}}) {
        SCOPED_TRACE(available);
        fake.available = available;
        {
            MemoryGate gate(ledger(), 6 * kGigabyte, fake.machine());
            EXPECT_EQ(gate.enter(MemoryGate::Clock::now()), letIn);
            // Let in or gone on without room, it is counted by the programs that come after it.
            std::ifstream entry(ledger() / std::to_string(getpid()));
            uint64_t need = 0;
            entry >> need;
            EXPECT_EQ(need, 6 * kGigabyte);
        }
        EXPECT_FALSE(isInLedger(ledger(), getpid()));
    }
}

TEST_F(MemoryGateTest, WaitsUntilTheOthersHaveGrownOrEnded) {
    fake.available = 8 * kGigabyte;
    // The starting program ends once the gate has looked and found no room.
    fake.onLook = [this](int looks) {
        if (looks == 2) fake.resident.erase(kStarting);
    };
    MemoryGate gate(ledger(), 6 * kGigabyte, fake.machine());
    EXPECT_TRUE(gate.enter(testDeadline::toGiveUp()));
    EXPECT_GT(fake.looks, 1);
    EXPECT_FALSE(isInLedger(ledger(), kStarting));
}

// The system's own accounts: a running child holds memory, and once it has ended and been waited for it holds none.
TEST(MemoryGate, ReadsThisMachinesAccounts) {
    const MemoryGate::Machine machine = MemoryGate::thisMachine();
    EXPECT_GT(machine.available(), 0u);
    const pid_t child = fork();
    if (child == 0) {
        pause();
        _exit(0);
    }
    ASSERT_GT(child, 0);
    EXPECT_GT(machine.resident(child).value_or(0), 0u);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(machine.resident(child), std::nullopt);
}

}  // namespace
}  // namespace legions
