#include "engine/platform/sdl_input.h"

#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/input/input.h"
#include "engine/ui/screen.h"

namespace legions {
namespace {

/// From fractions of the window, counted from its upper left corner.
Vec2 toScreen(float x, float y) {
    return Vec2(x, 1 - y) * Screen::size();
}

Vec2 mousePosition(SDL_Window& window, int x, int y) {
    glm::ivec2 size;
    SDL_GetWindowSize(&window, &size.x, &size.y);
    const Vec2 fraction = Vec2(x, y) / Vec2(size);
    return toScreen(fraction.x, fraction.y);
}

void feedButton(const SDL_MouseButtonEvent& event, SDL_Window& window) {
    if (event.button > SDL_BUTTON_RIGHT) return;
    const PointerButton button = event.button == SDL_BUTTON_LEFT    ? PointerButton::Primary
                                 : event.button == SDL_BUTTON_RIGHT ? PointerButton::Secondary
                                                                    : PointerButton::Middle;
    const auto feed = event.state == SDL_PRESSED ? Input::feedPress : Input::feedRelease;
    feed(mousePosition(window, event.x, event.y), Input::mouseId, button);
}

void feedFinger(const SDL_TouchFingerEvent& event) {
    const Vec2 position = toScreen(event.x, event.y);
    const auto id = static_cast<int>(event.fingerId & 0x7FFFFFFF);
    if (event.type == SDL_FINGERDOWN) Input::feedPress(position, id);
    if (event.type == SDL_FINGERMOTION) Input::feedMove(position, id);
    if (event.type == SDL_FINGERUP) Input::feedRelease(position, id);
}

std::optional<Key> shortcutOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_a: return Key::SelectAll;
        case SDLK_c: return Key::Copy;
        case SDLK_x: return Key::Cut;
        case SDLK_v: return Key::Paste;
        default: return std::nullopt;
    }
}

/// A key held down repeats; these act once a press.
std::optional<Key> once(const SDL_KeyboardEvent& event, Key key) {
    return event.repeat != 0 ? std::nullopt : std::optional(key);
}

}  // namespace

std::optional<Key> keyOf(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return once(event, Key::Escape);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_F10: return once(event, Key::F10);
        case SDLK_F11: return once(event, Key::F11);
        default: return (event.keysym.mod & KMOD_CTRL) != 0 ? shortcutOf(event.keysym.sym) : std::nullopt;
    }
}

void feedInput(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: feedButton(event.button, window); break;
        case SDL_MOUSEMOTION: Input::feedMove(mousePosition(window, event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: Input::feedWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: feedFinger(event.tfinger); break;
        case SDL_TEXTINPUT: Input::feedText(event.text.text); break;
        case SDL_KEYDOWN:
            if (const auto key = keyOf(event.key)) Input::feedKey(*key);
            break;
        default: break;
    }
}

void followKeyboardFocus() {
    const bool wanted = Input::focus() != nullptr;
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
}

void connectSystemClipboard() {
    const auto read = [] {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return std::string(text ? text.get() : "");
    };
    Input::connectClipboard(read, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
}

}  // namespace legions
