#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/label.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/ui_rect.h"
#include "support/engine/text_check.h"
#include "support/flow/game_client.h"
#include "tables/rows/guide.h"
#include "ui/windows/target_names.h"

/// A player's part in a forced guide.
namespace legions::guideSteps {

inline Vec2 middleOf(Node& node) {
    return UiRect::of(node).worldBounds().center();
}

/// The words that a guide's hand hides, a fifth of them or more, once it has found its place: those of the screen's
/// windows under it, such as "Tap to continue" or a hero's name under the card it points at.
inline std::vector<std::string> wordsUnderTheHand(GameClient& client, std::string_view hand) {
    std::vector<std::string> hidden;
    Node* guideHand = client.find(hand);
    const Ref<Node> picture = guideHand ? guideHand->findChild("hand") : nullptr;
    if (!picture) {
        ADD_FAILURE() << "no hand at " << hand;
        return hidden;
    }
    // At its full size: it beats smaller and back as it taps.
    const Rect beating = UiRect::of(*picture).worldBounds();
    const float beat = std::max(picture->localScale().x, 0.1f);
    const Rect covered{beating.center().x - beating.width / beat / 2, beating.center().y - beating.height / beat / 2,
                       beating.width / beat, beating.height / beat};
    const Canvas* guide = picture->findUp<Canvas>().get();
    for (const Ref<Label>& label : Node::findAllAnywhere<Label>()) {
        if (label->node().findUp<Canvas>().get() == guide) continue;
        const std::optional<Rect> ink = inkOf(*label);
        if (!ink) continue;
        // Touched at an edge, a word is still read.
        const float x = std::max(ink->x, covered.x);
        const float y = std::max(ink->y, covered.y);
        const float across = std::min(ink->xMax(), covered.xMax()) - x;
        const float up = std::min(ink->yMax(), covered.yMax()) - y;
        if (across > 0 && up > 0 && across * up > 0.2f * ink->width * ink->height)
            hidden.push_back(label->shownText() + " at " + label->node().path());
    }
    return hidden;
}

/// Waits until the hand points at the target, and gives the place.
inline Vec2 waitForHand(GameClient& client, const std::string& target) {
    client.waitUntil(
        [&] {
            Node* node = client.find(target);
            return node && client.isShown("HandIcon") &&
                   glm::distance(middleOf(*node), middleOf(*client.find("interactableRect"))) < 1;
        },
        "the hand on " + target);
    EXPECT_THAT(wordsUnderTheHand(client, "HandIcon"), testing::IsEmpty()) << "pointing at " << target;
    return middleOf(*client.find(target));
}

inline void follow(GameClient& client, const std::string& target) {
    client.tapAt(waitForHand(client, target));
}

/// Waits for the guide's words, and taps past them.
inline void listen(GameClient& client, std::string_view words) {
    client.waitForText(words);
    client.tapAt({5, 5});
}

/// Follows the guide's close buttons through so many windows, back to the town.
inline void closeToTheTown(GameClient& client, int windows) {
    for (int window = 0; window < windows; ++window) follow(client, forceGuide::getName_Window_CloseBtn());
    client.waitFor("UIS_Town");
}

/// Logs in at the first task of the guide line, with the forced guides of all its tasks taken out.
inline void logInUnguided(GameClient& client) {
    client.startManager();
    for (g_guide task : std::vector(g_guide_k.begin(), g_guide_k.end())) {
        task.forceguide_step_afterstart = task.forceguide_step_afterfinish = 0;
        g_guide_k.put(task);
    }
    client.server.player().state.guide.current_index = {1, 1};
    client.logIn();
}

}  // namespace legions::guideSteps
