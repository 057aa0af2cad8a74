/*
 * Opens the SDL window with its OpenGL ES context and drives the frame loop. The first open that
 * draws starts video and creates the window, and later ones resize it; with drawing off, only the
 * screen size is set. run handles events, steps the engine and presents, leaving out the window's
 * part when there is none. The functions share the window, context and offscreen flag through
 * `state`.
 */
#include "engine/platform/display.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/system/files.h"
#include "engine/graphics/frame.h"
#include "engine/platform/sdl_input.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/time.h"
#include "engine/ui/screen.h"

namespace legions {
namespace {

using Clock = std::chrono::steady_clock;
using Mode = DisplayOptions::Mode;

constexpr glm::ivec2 smallestWindow{568, 320};

struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool offscreen = false;
} state;

[[noreturn]] void refuse(std::string_view advice) {
    // Newlines become spaces so that the reason fits on the one line of the message.
    std::string reason = SDL_GetError();
    std::ranges::replace(reason, '\n', ' ');
    throw DisplayError(fmt::format("{} ({})", advice, reason));
}

void startVideo(Mode mode) {
    constexpr std::string_view advice =
        "There is no display: start the game on a desktop, or set SDL_VIDEODRIVER=offscreen to run it unseen";
    if (mode == Mode::Offscreen) {
        // Only the override priority wins over an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would otherwise turn an interrupt signal into a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Keeps SDL from sending each touch a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // SDL_GetHint also sees the environment variable, so offscreen drawing asked for that way is
    // accepted below.
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) refuse(advice);
    state.offscreen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    // SDL falls back on drawing unseen, which would look like a game that never starts.
    if (state.offscreen && !driverChosen) throw DisplayError(std::string(advice));
}

void createWindow(const char* title, glm::ivec2 size) {
    constexpr std::string_view advice =
        "OpenGL ES 3.0 is not available: install your graphics driver, or libgl1-mesa-dri, libegl-mesa0 and libgles2";
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    state.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!state.window) refuse(advice);
    // A context left from an earlier window is used again, which keeps its textures and shaders.
    if (!state.context) state.context = SDL_GL_CreateContext(state.window);
    if (!state.context || SDL_GL_MakeCurrent(state.window, state.context) != 0) refuse(advice);
}

// In pixels, which on a high-density display can be more than the window's own units.
glm::ivec2 drawableSize() {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(state.window, &size.x, &size.y);
    return size;
}

void followWindowSize() {
    const glm::ivec2 size = drawableSize();
    if (size != glm::ivec2(Screen::size())) Screen::setSize(size.x, size.y);
}

void resizeWindow(glm::ivec2 size) {
    if (size == drawableSize()) return;
    if (!state.offscreen) {
        SDL_SetWindowSize(state.window, size.x, size.y);
        return;
    }
    // An offscreen surface keeps its first size; the context, and all that it holds, moves to a new one.
    SDL_Window* old = state.window;
    // Replaces state.window, so the old pointer is held until the title has been read and the
    // context is current on the new window.
    createWindow(SDL_GetWindowTitle(old), size);
    SDL_DestroyWindow(old);
}

void handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            Engine::quit();
        } else if (event.type != SDL_WINDOWEVENT) {
            feedInput(event, *state.window);
        } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_RESTORED) {
            Engine::pause(event.window.event == SDL_WINDOWEVENT_MINIMIZED);
        }
    }
    // Checked after every round of events, whichever arrived, so the frame that follows sees the
    // new size.
    followWindowSize();
    followKeyboardFocus();
}

void present() {
    // A minimized window shows nothing, so drawing and swapping are left out while the engine goes
    // on stepping.
    if ((SDL_GetWindowFlags(state.window) & SDL_WINDOW_MINIMIZED) != 0) return;
    drawFrame();
    SDL_GL_SwapWindow(state.window);
}

}  // namespace

void Display::open(const DisplayOptions& options) {
    if (options.mode == Mode::DrawingOff) {
        Screen::setSize(options.size.x, options.size.y);
        return;
    }
    // Drawing already enabled means that the window exists, so only the size is taken from the
    // options.
    if (drawingEnabled()) {
        resizeWindow(options.size);
    } else {
        startVideo(options.mode);
        createWindow(options.title.c_str(), options.size);
        if (!state.offscreen) {
            SDL_SetWindowMinimumSize(state.window, smallestWindow.x, smallestWindow.y);
            connectSystemClipboard();
        }
        setDrawingEnabled(true);
        // The driver may be gone by the time that static textures and shaders are destroyed.
        std::atexit([] { setDrawingEnabled(false); });
    }
    // The window may not have got the size asked for, so Screen takes the real one.
    followWindowSize();
}

// A frame's time runs from the start of the last one to its own start, so it includes drawing and
// sleeping. A quit is looked at only between frames, so the frame that receives it is finished.
void Display::run(const std::function<void()>& beforeFrame) {
    for (auto last = Clock::now(); !Engine::quitRequested();) {
        const auto start = Clock::now();
        if (state.window) handleEvents();
        if (beforeFrame) beforeFrame();
        Engine::frame(std::chrono::duration<double>(start - last).count());
        if (state.window) present();
        last = start;
        if (const int cap = Time::frameCap(); cap > 0) {
            // Counted from the frame's start, so work shortens the sleep: a cap of 60 gives 16666
            // microseconds, and a frame that took longer does not sleep. A cap of 0 sets no limit.
            std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / cap));
        }
    }
}

Picture Display::screenshot() {
    // Without drawing, this starts it offscreen. An offscreen surface is also brought to the
    // current Screen size, while a visible window is left as it is.
    if (!drawingEnabled() || state.offscreen) open({.mode = Mode::Offscreen, .size = Screen::size()});
    return captureScreen();
}

void Display::saveScreenshot(const std::filesystem::path& pngFile) {
    writeFile(pngFile, encodePng(screenshot()));
}

}  // namespace legions
