/*
 * Walks the active nodes and gathers the gallery pictures that they show. The constructor maps
 * node names to windows, from the gallery's own names and from those under which templates place
 * them. look() finds a node in that map, or else among the panels of the window around it, and
 * adds it to a set that is never emptied, so repeated looks add up. windowOfSecondPicture needs no
 * nodes: it works on a picture's name.
 */
#include "support/game/window_census.h"

#include <algorithm>
#include <regex>
#include <set>

#include "base/failure.h"
#include "base/system/files.h"
#include "support/base/folders.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

constexpr std::string_view kCopy = "(Clone)";

struct Panel {
    std::string_view window, node, picture;
};

/// Pictures of the gallery that show a panel of their window, which no template of its own holds.
constexpr Panel kPanels[] = {
    {"Battle_Embattle", "m_PvpInfo", "Battle_Embattle_pvp"},
    {"Battle_Embattle", "m_Fate", "Battle_Embattle_bonds"},
    {"BattleResult", "m_DrawGo", "BattleResultDraw"},
    {"BattleResult", "UI_Hegemony_ResultTeam", "BattleResultHegemony"},
    {"UI_RealTimeFight", "m_Matching", "UI_RealTimeFight_matching"},
    {"UI_RealTimeFight", "m_Versus", "UI_RealTimeFight_versus"},
    {"UI_WorldBoss", "m_ResetWorldBossCD", "UI_WorldBoss_ResetCD"},
};

const Panel* panelOf(const std::string& window, std::string_view node) {
    for (const Panel& panel : kPanels) {
        if (panel.window == window && panel.node == node) return &panel;
    }
    return nullptr;
}

/// The names of the templates, by their files.
const std::set<std::string>& templateNames() {
    static const std::set<std::string> names = [] {
        std::set<std::string> found;
        for (const auto& file : std::filesystem::recursive_directory_iterator(checkoutFolder() / "content/templates")) {
            if (file.path().extension() == ".xml") found.insert(file.path().stem().string());
        }
        return found;
    }();
    return names;
}

bool isPanelPicture(std::string_view picture) {
    return std::ranges::any_of(kPanels, [&](const Panel& panel) { return panel.picture == picture; });
}

}  // namespace

std::string windowOfSecondPicture(const std::string& picture) {
    if (templateNames().contains(picture) || isPanelPicture(picture)) return {};
    const auto& windows = GalleryEntry::all();
    // The longest name of a window before one of the picture's underscores.
    for (size_t end = picture.rfind('_'); end != std::string::npos && end > 0; end = picture.rfind('_', end - 1)) {
        // For "UI_Alliance_as_member" this tries "UI_Alliance_as", then "UI_Alliance". The loop
        // ends at an underscore in front, as end - 1 would wrap round there and start the search
        // from the back again.
        const std::string window = picture.substr(0, end);
        if (windows.contains(window)) return window;
    }
    return {};
}

WindowCensus::WindowCensus() {
    const auto& windows = GalleryEntry::all();
    // The gallery's own names go in first: emplace keeps an entry that is there, so no template
    // can give such a name to another window.
    for (const auto& [window, visit] : windows) windowsByName_.emplace(window, window);
    for (const Panel& panel : kPanels) {
        if (!windows.contains(std::string(panel.picture))) fail("{} is no picture of the gallery", panel.picture);
    }
    // Finds a placed window only where name is the first attribute after the tag.
    const std::regex placed(R"(<(\w+)\s+name="([^"]+)\")");
    for (const auto& file : std::filesystem::recursive_directory_iterator(checkoutFolder() / "content/templates")) {
        if (file.path().extension() != ".xml") continue;
        const std::string text = readFile(file.path()).value_or("");
        for (auto match = std::sregex_iterator(text.begin(), text.end(), placed); match != std::sregex_iterator();
             ++match) {
            if (windows.contains((*match)[1])) windowsByName_.emplace((*match)[2], (*match)[1]);
        }
    }
}

void WindowCensus::look() {
    for (Node* root : Node::roots()) {
        if (root->activeSelf()) look(*root, nullptr);
    }
}

// `window` is the nearest known window above the node, or null. It points into windowsByName_,
// which must not change during the walk.
void WindowCensus::look(Node& node, const std::string* window) {
    std::string_view name = node.name();
    if (name.ends_with(kCopy)) name.remove_suffix(kCopy.size());
    if (const auto known = windowsByName_.find(name); known != windowsByName_.end()) {
        window = &known->second;
        seen_.insert(*window);
    } else if (const Panel* panel = window ? panelOf(*window, name) : nullptr) {
        // `window` stays as it was, so that panels inside this panel are still looked up under the
        // same window.
        seen_.emplace(panel->picture);
    }
    for (Node* child : node.children()) {
        if (child->activeSelf()) look(*child, window);
    }
}

}  // namespace legions
