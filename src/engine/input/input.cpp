/*
 * Queues raw input as closures and plays them back in the order they came, at each dispatch(). A
 * press makes a PointerTracker for its pointer and button, moves go to the trackers of that
 * pointer, and the release takes the tracker out again. The same events fill the state that the
 * queries read: FrameState lasts until the next dispatch(), while the rest of InputState carries
 * over. Keys and text go to the focused KeyboardHandler if there is one.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "base/failure.h"
#include "engine/input/hit_test.h"
#include "engine/input/pointer_tracker.h"
#include "engine/runtime/engine.h"

namespace legions {
namespace {

/// What holds for one frame only.
struct FrameState {
    std::array<bool, 3> pressed{};
    std::array<bool, 3> released{};
    std::vector<Key> keys;
    Vec2 wheel{0, 0};
};

struct InputState {
    std::vector<std::function<void()>> waiting;
    /// One for each finger and each button of the mouse that is down.
    std::map<std::pair<int, PointerButton>, PointerTracker> down;
    HoverTracker hover;
    std::vector<Touch> touches;
    FrameState frame;
    Vec2 position{0, 0};
    Ref<Node> focus;
};

InputState state;
const FrameHook dispatching(Phase::Input, &Input::dispatch);
const FrameHook resetting(Phase::Reset, &Input::reset);
// Kept outside InputState, so that reset() leaves the clipboard and its connection alone.
std::string ownClipboard;
std::function<std::string()> readClipboard;
std::function<void(const std::string&)> writeClipboard;

// A focused node that is not active in the tree gets no keys or text, yet keeps the focus.
KeyboardHandler* focusedHandler() {
    return state.focus && state.focus->activeInTree() ? state.focus->find<KeyboardHandler>().get() : nullptr;
}

void trackTouch(int id, Vec2 position, Touch::Phase phase) {
    if (id == Input::mouseId) return;
    const auto touch = std::ranges::find(state.touches, id, &Touch::id);
    if (touch == state.touches.end()) {
        if (phase == Touch::Phase::Began) state.touches.push_back({id, position, {0, 0}, phase});
        return;
    }
    // Moves within a frame add up: x going from 10 to 13 and then to 18 gives a delta of 8.
    touch->delta += position - touch->position;
    touch->position = position;
    // A move does not hide that the touch began in this frame, but an end does.
    if (phase != Touch::Phase::Moved || touch->phase != Touch::Phase::Began) touch->phase = phase;
}

void ageTouches() {
    // An ended touch thus stays listed until the dispatch after the one that ended it.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = Touch::Phase::Stationary;
        touch.delta = {0, 0};
    }
}

void move(Vec2 position, int id) {
    state.position = position;
    trackTouch(id, position, Touch::Phase::Moved);
    for (auto& [key, tracker] : state.down) {
        if (key.first == id) tracker.move(position);
    }
}

void release(Vec2 position, int id, PointerButton button) {
    move(position, id);
    // Taken out of the map before its release() runs, so isHeld() no longer counts this press by
    // then. A release without a press only moves the pointer.
    auto entry = state.down.extract({id, button});
    if (entry.empty()) return;
    trackTouch(id, position, Touch::Phase::Ended);
    state.frame.released[static_cast<size_t>(button)] = true;
    entry.mapped().release();
}

void press(Vec2 position, int id, PointerButton button) {
    release(position, id, button);  // in case the platform has lost the end of the last press
    trackTouch(id, position, Touch::Phase::Began);
    state.frame.pressed[static_cast<size_t>(button)] = true;
    Node* hit = hitTest(position);
    // The focus stays only when the handler found for the hit node is the focused node itself.
    if (!hit || findHandler<KeyboardHandler>(hit) != state.focus.get()) Input::setFocus(nullptr);
    state.hover.update(position);
    state.down.try_emplace({id, button}, id, button, position).first->second.press();
}

void turnWheel(Vec2 notches) {
    // wheel() gives the sum for the frame, while a handler gets each turn by itself: two events of
    // 1 notch make 2 there, and two calls with 1 here.
    state.frame.wheel += notches;
    PointerEvent event;
    event.position = state.position;
    event.delta = notches;
    if (Node* target = findHandler<WheelHandler>(hitTest(state.position))) {
        deliver(*target, &WheelHandler::onWheel, event);
    }
}

void pressKey(Key key) {
    // Escape first leaves a text field, and is not also the back key then.
    if (KeyboardHandler* handler = focusedHandler()) {
        handler->onKey(key);
    } else {
        state.frame.keys.push_back(key);
    }
}

}  // namespace

void Input::feedPress(Vec2 position, int pointerId, PointerButton button) {
    state.waiting.emplace_back([=] { press(position, pointerId, button); });
}

void Input::feedMove(Vec2 position, int pointerId) {
    state.waiting.emplace_back([=] { move(position, pointerId); });
}

void Input::feedRelease(Vec2 position, int pointerId, PointerButton button) {
    state.waiting.emplace_back([=] { release(position, pointerId, button); });
}

void Input::feedWheel(Vec2 notches) {
    state.waiting.emplace_back([=] { turnWheel(notches); });
}

void Input::feedKey(Key key) {
    state.waiting.emplace_back([=] { pressKey(key); });
}

void Input::feedText(std::string text) {
    state.waiting.emplace_back([text = std::move(text)] {
        // The focus is looked up when the event runs, so a press earlier in the queue can take it
        // away; the text is then dropped.
        if (KeyboardHandler* handler = focusedHandler()) handler->onText(text);
    });
}

Vec2 Input::pointerPosition() {
    return state.position;
}

bool Input::isHeld(PointerButton button) {
    return std::ranges::any_of(state.down, [button](const auto& entry) { return entry.first.second == button; });
}

// Stays true for the whole frame, even when the button came up again within it and isHeld() no
// longer sees it.
bool Input::wasPressed(PointerButton button) {
    return state.frame.pressed[static_cast<size_t>(button)];
}

bool Input::wasReleased(PointerButton button) {
    return state.frame.released[static_cast<size_t>(button)];
}

bool Input::wasKeyPressed(Key key) {
    return std::ranges::find(state.frame.keys, key) != state.frame.keys.end();
}

Vec2 Input::wheel() {
    return state.frame.wheel;
}

const std::vector<Touch>& Input::touches() {
    return state.touches;
}

bool Input::isPointerOverInterface() {
    return hitTest(state.position) != nullptr;
}

void Input::setFocus(Node* node) {
    if (node == state.focus.get()) return;
    // The focus changes first, so an onFocusLost() that asks for focus() already sees the new
    // node.
    const Ref<Node> previous = std::exchange(state.focus, Ref<Node>(node));
    if (auto* handler = previous ? previous->find<KeyboardHandler>().get() : nullptr) {
        guarded("an input handler", [&] { handler->onFocusLost(); });
    }
}

Node* Input::focus() {
    return state.focus.get();
}

std::string Input::clipboard() {
    return readClipboard ? readClipboard() : ownClipboard;
}

void Input::setClipboard(std::string text) {
    // Must come before the move below, which gives the text away.
    if (writeClipboard) writeClipboard(text);
    ownClipboard = std::move(text);
}

void Input::connectClipboard(std::function<std::string()> read, std::function<void(const std::string&)> write) {
    readClipboard = std::move(read);
    writeClipboard = std::move(write);
}

void Input::dispatch() {
    state.frame = {};
    ageTouches();
    const Vec2 before = state.position;
    // The queue is swapped out first, so events fed while these run wait for the next dispatch and
    // do not disturb the loop.
    for (const auto& event : std::exchange(state.waiting, {})) guarded("an input event", event);
    // Hover follows once after all moves of the frame; a press has already updated it for itself.
    if (state.position != before) state.hover.update(state.position);
}

void Input::reset() {
    state = {};
}

}  // namespace legions
