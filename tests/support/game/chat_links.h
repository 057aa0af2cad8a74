#pragma once

#include <string>

#include "engine/text/label.h"
#include "engine/ui/layout/ui_rect.h"
#include "support/game/journey.h"

namespace legions {

/// Taps the first link of this id in another's message of a channel of the group chat ("worldMsgs", "unionMsgs"),
/// where its letters are.
inline void tapChatLink(Journey& game, const std::string& channel, const std::string& linkId) {
    for (Node* cell : game.findAll("UI_GroupChat/" + channel + "/content/OtherMsgPrefab")) {
        Label& label = cell->child("Column/TextPne/Content").get<Label>();
        const UiRect& rect = UiRect::of(label.node());
        const Rect area = rect.worldBounds();
        for (float y = area.y + 1; y < area.yMax(); y += 2)
            for (float x = area.x + 1; x < area.xMax(); x += 2) {
                const auto local = rect.screenToLocal({x, y});
                if (local && label.linkAt(*local) == linkId) return game.tapAt({x, y});
            }
    }
    FAIL() << "no link " << linkId;
}

}  // namespace legions
