#pragma once

#include "battle/formation/screen/battle_embattle_hero.h"
#include "battle/interface/hud/battle_hud_legion.h"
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

/// The bounds of a node on the screen, or nothing when it is not shown.
inline std::optional<Rect> shownBounds(GameClient& client, const std::string& path) {
    Node* node = client.find(path);
    if (!node || !node->activeInTree()) return std::nullopt;
    return UiRect::of(*node).worldBounds();
}

/// The tip of a step, when it shows one, leaves the places at which the step points in sight.
inline void expectTipClearOf(GameClient& client, const std::vector<std::string>& pointedAt) {
    const std::optional<Rect> tip = shownBounds(client, "battleGuideMgr/Tips/dialogBackground");
    if (!tip) return;
    for (const std::string& path : pointedAt) {
        if (const std::optional<Rect> place = shownBounds(client, path))
            EXPECT_FALSE(tip->overlaps(*place)) << "the tip lies over " << path;
    }
}

/// The tip, when a step shows one, leaves the labels over the legions to be read: the cards of the formation screen,
/// and the bars of the battle.
inline void expectTipClearOfTheLegions(GameClient& client) {
    const std::optional<Rect> tip = shownBounds(client, "battleGuideMgr/Tips/dialogBackground");
    if (!tip) return;
    std::vector<Rect> labels;
    for (const Ref<Battle_Embattle_Hero>& card : Node::findAllAnywhere<Battle_Embattle_Hero>())
        if (card->node().activeInTree()) labels.push_back(UiRect::of(card->node()).worldBounds());
    for (const Ref<BattleHUDLegion>& bar : Node::findAllAnywhere<BattleHUDLegion>())
        if (bar->node().activeInTree()) labels.push_back(bar->drawnBounds());
    for (const Rect& label : labels)
        EXPECT_FALSE(tip->overlaps(label))
            << "the tip lies over the label of a legion at (" << label.x << ", " << label.y << ")";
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
    expectTipClearOf(client, {"battleGuideMgr/interactableRect", "battleGuideMgr/anim/hand/hand"});
    expectTipClearOfTheLegions(client);
    EXPECT_THAT(
        guideSteps::guideFaultsOnEveryScreen(client, "battleGuideMgr/anim/hand", guideSteps::pictureName(target)),
        testing::IsEmpty())
        << "the hand on " << target;
    return guideSteps::middleOf(*client.find(target));
}

inline void follow(GameClient& client, const std::string& target) {
    client.tapAt(waitForHand(client, target));
}

/// Waits for the tip, and taps beside it.
inline void tapAnywhere(GameClient& client, std::string_view tipText) {
    client.waitForText(tipText);
    client.waitUntil(isWaitingForThePlayer, "the tutorial to wait");
    expectTipClearOfTheLegions(client);
    client.tapAt({5, 5});
}

inline void waitForTheDragHand(GameClient& client) {
    client.waitUntil([&] { return isWaitingForThePlayer() && client.isShown("battleGuideMgr/dragAnim/DragHand"); },
                     "the drag hand");
    expectTipClearOf(client, {"battleGuideMgr/interactableRect", "battleGuideMgr/interactableRect2"});
}

/// Where the drag hand is drawn over a while longer than it takes to move once, a frame at a time.
inline std::vector<Vec2> dragHandSeen(GameClient& client) {
    waitForTheDragHand(client);
    std::vector<Vec2> seen;
    for (float waited = 0; waited < 2.5f; waited += GameClient::frameSeconds) {
        seen.push_back(guideSteps::middleOf(*client.find("battleGuideMgr/dragAnim/DragHand")));
        client.step();
    }
    return seen;
}

/// Where the drag hand is drawn setting off and arriving, as a player reads it: it moves one way, again and again, so
/// it arrives just before its longest step and sets off just after it.
inline std::pair<Vec2, Vec2> drawnDrag(const std::vector<Vec2>& seen) {
    size_t jump = 0;
    for (size_t i = 1; i + 1 < seen.size(); ++i) {
        if (glm::distance(seen[i], seen[i + 1]) > glm::distance(seen[jump], seen[jump + 1])) jump = i;
    }
    return {seen[jump + 1], seen[jump]};
}

inline std::pair<Vec2, Vec2> drawnDrag(GameClient& client) {
    return drawnDrag(dragHandSeen(client));
}

/// Drags as the hand shows, and checks that the hand is drawn from the box of one place to that of another.
inline void dragAsShown(GameClient& client, int from, int to) {
    const std::vector<Vec2> seen = dragHandSeen(client);
    const auto [setsOff, arrives] = drawnDrag(seen);
    const float nearBox = glm::distance(formationSteps::pointOf(0), formationSteps::pointOf(1)) / 2;
    EXPECT_LT(glm::distance(setsOff, formationSteps::pointOf(from)), nearBox) << "the hand sets off from " << from;
    EXPECT_LT(glm::distance(arrives, formationSteps::pointOf(to)), nearBox) << "the hand arrives at " << to;
    // Seen still, at any moment, the hand must read as a drag from the source rather than of the hero at the drop.
    const auto nearerTheSource =
        std::ranges::count_if(seen, [&](Vec2 at) { return glm::distance(at, setsOff) < glm::distance(at, arrives); });
    EXPECT_GT(nearerTheSource, std::ssize(seen) / 2) << "the hand lingers at " << to;
    client.dragBetween(setsOff, arrives);
    client.step(2);
}

/// Drags between two places while the hand shows a drag, whether or not it is the one shown.
inline void dragWhileShown(GameClient& client, int from, int to) {
    waitForTheDragHand(client);
    client.dragBetween(formationSteps::pointOf(from), formationSteps::pointOf(to));
    client.step(2);
}

}  // namespace legions::battleGuideSteps
