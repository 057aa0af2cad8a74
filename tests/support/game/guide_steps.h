#pragma once

#include "engine/ui/layout/ui_rect.h"
#include "support/flow/game_client.h"
#include "tables/rows/guide.h"
#include "ui/windows/target_names.h"

/// A player's part in a forced guide.
namespace legions::guideSteps {

inline Vec2 middleOf(Node& node) {
    return UiRect::of(node).worldBounds().center();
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
