#pragma once

union SDL_Event;
struct SDL_Window;

namespace legions {

/// Passes a mouse, finger, key or text event on to `Input`.
void feedInput(const SDL_Event& event, SDL_Window& window);

/// Keeps the system's text entry, with its input method, on exactly while something has the keyboard.
void followKeyboardFocus();

void connectSystemClipboard();

}  // namespace legions
