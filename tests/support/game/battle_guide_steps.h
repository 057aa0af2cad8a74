#pragma once

#include "guide/formation/battle_guide_mgr.h"
#include "support/game/formation_steps.h"
#include "support/game/guide_steps.h"

/// A player's part in the tutorial of a battle.
namespace legions::battleGuideSteps {

inline bool isGuiding() {
    const Ref<BattleGuideMgr> runner = BattleGuideMgr::inst();
    return runner && runner->isShown();
}

inline bool isWaitingForThePlayer() {
    const Ref<BattleGuideMgr> runner = BattleGuideMgr::inst();
    return isGuiding() && runner->state() == BattleGuideMgr::State::processing;
}

/// Waits until the hand points at the target, and gives the place.
inline Vec2 waitForHand(GameClient& client, const std::string& target) {
    client.waitUntil(
        [&] {
            Node* node = client.find(target);
            return node && isWaitingForThePlayer() && client.isShown("battleGuideMgr/anim/hand") &&
                   BattleGuideMgr::inst()->interactableRect().containsScreenPoint(guideSteps::middleOf(*node));
        },
        "the hand on " + target);
    return guideSteps::middleOf(*client.find(target));
}

inline void follow(GameClient& client, const std::string& target) {
    client.tapAt(waitForHand(client, target));
}

/// Waits for the tip, and taps beside it.
inline void tapAnywhere(GameClient& client, std::string_view tipText) {
    client.waitForText(tipText);
    client.waitUntil(isWaitingForThePlayer, "the tutorial to wait");
    client.tapAt({5, 5});
}

inline void dragAsShown(GameClient& client, int from, int to) {
    client.waitUntil([&] { return isWaitingForThePlayer() && client.isShown("battleGuideMgr/dragAnim/DragHand"); },
                     "the drag hand");
    client.dragBetween(formationSteps::pointOf(from), formationSteps::pointOf(to));
    client.step(2);
}

}  // namespace legions::battleGuideSteps
