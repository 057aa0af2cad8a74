#include "support/game/window_census.h"

#include <regex>

#include "base/system/files.h"
#include "support/base/folders.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

constexpr std::string_view kCopy = "(Clone)";

}  // namespace

WindowCensus::WindowCensus() {
    const auto& windows = GalleryEntry::all();
    for (const auto& [window, visit] : windows) windowsByName_.emplace(window, window);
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
        if (root->activeSelf()) look(*root);
    }
}

void WindowCensus::look(Node& node) {
    std::string_view name = node.name();
    if (name.ends_with(kCopy)) name.remove_suffix(kCopy.size());
    if (const auto window = windowsByName_.find(name); window != windowsByName_.end()) seen_.insert(window->second);
    for (Node* child : node.children()) {
        if (child->activeSelf()) look(*child);
    }
}

}  // namespace legions
