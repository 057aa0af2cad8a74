/*
 * Builds SDL key events by hand and checks which engine key, if any, each one stands for. No
 * window or event queue is involved.
 */
#include "engine/platform/sdl_input.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

namespace legions {
namespace {

SDL_KeyboardEvent press(SDL_Keycode code, Uint16 mod = KMOD_NONE, bool repeated = false) {
    SDL_KeyboardEvent event{};
    event.type = SDL_KEYDOWN;
    event.state = SDL_PRESSED;
    event.repeat = repeated ? 1 : 0;
    event.keysym.sym = code;
    event.keysym.mod = mod;
    return event;
}

TEST(SdlInput, KeysMeanWhatTheGameAsksOfThem) {
    struct Case {
        const char* what;
        SDL_KeyboardEvent event;
        std::optional<Key> key;
    };
    // An empty result means the press is ignored. Holding a key repeats an arrow, but not Escape,
    // F10 or F11, which would otherwise fire again and again. The letter C counts only together
    // with Ctrl.
    const Case cases[] = {
        {"back", press(SDLK_ESCAPE), Key::Escape},
        {"held back", press(SDLK_ESCAPE, KMOD_NONE, true), std::nullopt},
        {"F10", press(SDLK_F10), Key::F10},
        {"F11", press(SDLK_F11), Key::F11},
        {"held F10", press(SDLK_F10, KMOD_NONE, true), std::nullopt},
        {"held F11", press(SDLK_F11, KMOD_NONE, true), std::nullopt},
        {"F12", press(SDLK_F12), std::nullopt},
        {"held arrow", press(SDLK_LEFT, KMOD_NONE, true), Key::Left},
        {"copy", press(SDLK_c, KMOD_LCTRL), Key::Copy},
        {"a letter", press(SDLK_c), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(keyOf(c.event), c.key) << c.what;
}

}  // namespace
}  // namespace legions
