#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/graphics/picture.h"

namespace legions {

/// Its message is one line that tells the player what to do.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DisplayOptions {
    enum class Mode {
        Window,
        /// Draws as in a window, but needs no display.
        Offscreen,
        /// No OpenGL at all.
        DrawingOff,
    };

    Mode mode = Mode::Window;
    std::string title = "Legions";
    glm::ivec2 size{1136, 640};
};

/// The game's window with its OpenGL context. Once open, it stays so for as long as the program runs.
class Display {
public:
    /// Throws `DisplayError` when there is no display or no OpenGL ES 3.0. A second call only changes the size.
    static void open(const DisplayOptions& options = {});

    /// The main loop, until the window is closed or `Engine::quit` is called: feeds `Input`, calls `beforeFrame`, runs
    /// a frame of the engine, draws it and waits for `Time::frameCap`. Minimising the window pauses the engine.
    static void run(const std::function<void()>& beforeFrame = {});

    /// The screen as it would be drawn now. It opens an offscreen display when none is open.
    static Picture screenshot();
    static void saveScreenshot(const std::filesystem::path& pngFile);
};

}  // namespace legions
