#include "engine/platform/display.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>

namespace legions {
namespace {

[[noreturn]] void openWithDriver(const char* driver) {
    unsetenv("DISPLAY");
    setenv("SDL_VIDEODRIVER", driver, 1);
    try {
        Display::open();
    } catch (const DisplayError& error) {
        std::cerr << error.what();
        std::_Exit(std::string_view(error.what()).find('\n') == std::string_view::npos ? 1 : 2);
    }
    std::_Exit(0);
}

// In processes of their own, since a display stays open once any test has opened it.
TEST(DisplayDeathTest, WithoutAScreenOrOpenGlOneLineSaysWhatToDo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(openWithDriver("x11"), testing::ExitedWithCode(1), "There is no display: start the game on a desktop");
    EXPECT_EXIT(openWithDriver("dummy"), testing::ExitedWithCode(1), "OpenGL ES 3.0 is not available: install");
}

}  // namespace
}  // namespace legions
