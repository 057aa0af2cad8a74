#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/vectors.h"

namespace legions {

class Node;

/// The keys that mean something to the game. Escape is the back key; the function keys drive developers' tools.
enum class Key { Escape, Enter, Tab, Backspace, Delete, Left, Right, Home, End, SelectAll, Copy, Cut, Paste, F10, F11 };

/// A finger counts as the primary button.
enum class PointerButton { Primary, Secondary, Middle };

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int id = 0;
    Vec2 position{0, 0};
    /// The movement during this frame.
    Vec2 delta{0, 0};
    Phase phase = Phase::Began;
};

/// Receives what is typed while it has the keyboard.
class KeyboardHandler {
public:
    virtual void onKey(Key key) = 0;
    virtual void onText(const std::string& text) = 0;
    virtual void onFocusLost() = 0;

protected:
    ~KeyboardHandler() = default;
};

/// Mouse, fingers and keyboard. The platform, or a test, feeds events at any time; they take effect at the start of the
/// next frame. Positions are screen pixels from the lower left corner.
class Input {
public:
    static constexpr int mouseId = -1;

    static void feedPress(Vec2 position, int pointerId = mouseId, PointerButton button = PointerButton::Primary);
    static void feedMove(Vec2 position, int pointerId = mouseId);
    static void feedRelease(Vec2 position, int pointerId = mouseId, PointerButton button = PointerButton::Primary);
    /// Notches of the wheel; positive y is away from the player.
    static void feedWheel(Vec2 notches);
    static void feedKey(Key key);
    /// UTF-8, as the keyboard or the input method has composed it.
    static void feedText(std::string text);

    /// Of the mouse, or of the finger that was active last.
    static Vec2 pointerPosition();
    static bool isHeld(PointerButton button = PointerButton::Primary);
    static bool wasPressed(PointerButton button = PointerButton::Primary);
    static bool wasReleased(PointerButton button = PointerButton::Primary);
    static bool wasKeyPressed(Key key);
    static Vec2 wheel();
    /// The fingers on the screen, and those lifted in this frame. The mouse is not among them.
    static const std::vector<Touch>& touches();
    /// Whether a tap at the pointer's position would hit the interface.
    static bool isPointerOverInterface();

    /// Gives the keyboard to the node's `KeyboardHandler`; null takes it away. A press elsewhere takes it away too.
    static void setFocus(Node* node);
    static Node* focus();

    static std::string clipboard();
    static void setClipboard(std::string text);
    /// Without the platform's clipboard, texts are copied within the game only.
    static void connectClipboard(std::function<std::string()> read, std::function<void(const std::string&)> write);

    /// Delivers what has been fed; the frame loop calls it before the updates.
    static void dispatch();
    /// Forgets all pointers, keys and waiting events.
    static void reset();
};

}  // namespace legions
