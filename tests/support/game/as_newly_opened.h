#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/text/label.h"
#include "support/game/journey.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

/// What a window shows: each node that is switched on, by its path under the window, with the text of its label. The
/// gains that a resource bar floats up for a moment are left out: they tell of a change, not of the state.
inline std::multiset<std::string> lookOf(Node& window) {
    std::multiset<std::string> look;
    const size_t prefix = window.path().size();
    const auto walk = [&](const auto& self, Node& node) -> void {
        if (!node.activeSelf() || node.name() == "res_change(Clone)") return;
        std::string entry = node.path().substr(prefix);
        if (const Ref<Label> label = node.find<Label>(); label && label->enabled())
            entry += " \"" + label->text() + "\"";
        look.insert(std::move(entry));
        for (Node* child : node.children()) self(self, *child);
    };
    walk(walk, window);
    return look;
}

/// A window that stayed open under a battle shows, when the battle has left, what a new opening of it shows: its
/// counts, cells and boxes follow the battle's outcome. Opens a second copy with the same record to compare, and
/// closes it again; `sameView` takes the copy where the player had taken the first, as to a tab or an open panel.
inline void expectAsNewlyOpened(Journey& journey, const std::string& window, OpenRecord data = nullptr,
                                const std::function<void()>& sameView = {}) {
    const Ref<Node> kept = UIWindowMgr::inst()->getTopWindow();
    ASSERT_TRUE(kept && kept->name().starts_with(window))
        << window << " is not the top window: " << (kept ? kept->name() : "none");
    const std::multiset<std::string> before = lookOf(*kept);
    journey.open(window, std::move(data));
    const Ref<Node> fresh = UIWindowMgr::inst()->getTopWindow();
    ASSERT_TRUE(fresh && fresh != kept) << "no second " << window;
    if (sameView) sameView();
    const std::multiset<std::string> after = lookOf(*fresh);
    for (const std::string& entry : before) {
        if (!after.contains(entry)) ADD_FAILURE() << window << " kept from before the battle: " << entry;
    }
    for (const std::string& entry : after) {
        if (!before.contains(entry)) ADD_FAILURE() << window << " lacks what a new opening shows: " << entry;
    }
    journey.closeWindow();
}

}  // namespace legions
