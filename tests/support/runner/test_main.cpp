#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/log.h"
#include "support/base/expected_error.h"

int main(int argc, char** argv) {
    using namespace legions;
    testing::InitGoogleMock(&argc, argv);
    setConsoleLogLevel(std::getenv("LEGIONS_VERBOSE") ? LogLevel::Info : LogLevel::Warning);
    const LogSink errorsFailTests([](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error && !ExpectedError::claim(text)) ADD_FAILURE() << "error in the log: " << text;
    });
    return RUN_ALL_TESTS();
}
