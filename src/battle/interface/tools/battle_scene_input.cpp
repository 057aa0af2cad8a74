/*
 * Turns pointer events on the battle scene into named messages for the registered nodes. A press
 * records its position and clears the drag flag; the release uses both to tell a click from a drag
 * and pairs two clicks into a double click. Messages go out over a copy of the listener list, so
 * handlers may add or remove listeners.
 */
#include "battle/interface/tools/battle_scene_input.h"

#include <algorithm>

#include "battle/interface/tools/battle_ui_tools.h"
#include "engine/object/easy_caller.h"
#include "engine/runtime/time.h"

namespace legions {
namespace {

constexpr float clickSlackPixels = 50;
constexpr double doubleClickSeconds = 0.3;
/// For devices so slow that two quick taps lie further apart than that.
constexpr std::uint32_t doubleClickFrames = 9;

Ref<BattleSceneInput> instance;

}  // namespace

LEGIONS_COMPONENT(BattleSceneInput);

Ref<BattleSceneInput> BattleSceneInput::inst() {
    return instance;
}

void BattleSceneInput::onCreate() {
    instance = this;
}

void BattleSceneInput::removeListener(Node& listener) {
    const auto found = std::find(listeners_.begin(), listeners_.end(), &listener);
    if (found == listeners_.end()) return;
    // Erased before it is told, so a handler that removes itself again does not find this entry. A
    // node added twice loses only one entry for each call.
    listeners_.erase(found);
    sendMessage(listener, "OnScenRemoveListener");
}

void BattleSceneInput::removeAllListener() {
    // The list is emptied first, so handlers that call `removeListener` cannot disturb this loop.
    for (const Ref<Node>& listener : std::exchange(listeners_, {})) {
        if (listener) sendMessage(*listener, "OnScenRemoveListener");
    }
}

void BattleSceneInput::SendMessage(std::string_view name, const std::vector<Argument>& arguments) {
    std::erase(listeners_, nullptr);
    // A listener may leave while it is told, and must not cost the next one its message.
    for (const Ref<Node>& listener : std::vector(listeners_)) {
        // The copy's reference turns empty if an earlier handler destroyed the node. A node that
        // was merely removed still gets this message.
        if (listener) sendMessage(*listener, name, arguments);
    }
}

void BattleSceneInput::onTap(const PointerEvent& event) {
    SendMessage("OnSceneClick", {event});
}

void BattleSceneInput::onPress(const PointerEvent& event) {
    pointerDownMP_ = event.position;
    IsOnDrag_ = false;
    SendMessage("OnSceneDown", {event});
}

BattleSceneInput::Click BattleSceneInput::clickNow() {
    return {Time::realNow(), BattleUITools::inst() ? BattleUITools::inst()->frame : 0};
}

void BattleSceneInput::onRelease(const PointerEvent& event) {
    // Taken out on each release, so a drag between two clicks breaks the pair, and a third quick
    // click starts a new pair.
    const std::optional<Click> first = std::exchange(firstClick_, std::nullopt);
    if (!IsOnDrag_ && glm::distance(event.position, pointerDownMP_) <= clickSlackPixels) {
        const Click now = clickNow();
        if (!first) {
            // Either limit is enough: two clicks 0.4 seconds apart at 20 frames a second are 8
            // frames apart and still count.
            firstClick_ = now;
        } else if (now.time - first->time < doubleClickSeconds || now.frame - first->frame <= doubleClickFrames) {
            SendMessage("OnDoubleClick", {});
        }
    }
    // Sent after drags as well, and after "OnDoubleClick" when both apply.
    SendMessage("OnSceneUp", {event});
}

}  // namespace legions
