#pragma once

#include <optional>

#include "engine/input/input.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_Window;

namespace legions {

/// Passes a mouse, finger, key or text event on to `Input`.
void feedInput(const SDL_Event& event, SDL_Window& window);

/// The game's meaning of a key pressed: none for keys it ignores, and for a held back or function key that repeats.
std::optional<Key> keyOf(const SDL_KeyboardEvent& event);

/// Keeps the system's text entry, with its input method, on exactly while something has the keyboard.
void followKeyboardFocus();

void connectSystemClipboard();

}  // namespace legions
