#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/log.h"
#include "support/base/expected_error.h"
#include "support/runner/hang_watch.h"
#include "support/runner/memory_gate.h"

int main(int argc, char** argv) {
    using namespace legions;
    // A test draws a few frames, and up to three tests run at once: the software renderer's threads cost more to wake
    // than they draw. Unless the one who runs the tests says otherwise.
    setenv("LP_NUM_THREADS", "0", 0);
    testing::InitGoogleMock(&argc, argv);
    setConsoleLogLevel(std::getenv("LEGIONS_VERBOSE") ? LogLevel::Info : LogLevel::Warning);
    const LogSink errorsFailTests([](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error && !ExpectedError::claim(text)) ADD_FAILURE() << "error in the log: " << text;
    });
    const auto memory = waitForMemory(std::chrono::seconds(LEGIONS_TEST_MEMORY_PATIENCE_SECONDS));
    HangWatch hangWatch;
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(&hangWatch);
    const int result = RUN_ALL_TESTS();
    listeners.Release(&hangWatch);
    return result;
}
