// Every control of every window leads somewhere: a tap reaches no unfilled hook, opens no window that does not exist,
// shows no key without its text, and logs no error; and one drawn off leads nowhere.
#include <map>
#include <set>

#include "base/events/hook.h"
#include "base/log.h"
#include "engine/input/pointer_events.h"
#include "engine/runtime/scenes.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/screen_query.h"
#include "support/engine/missing_texts.h"
#include "support/game/gallery.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// A control as a fresh copy of its window shows it again: its path, and which of the controls on that path it is.
struct ControlPlace {
    std::string path;
    int index = 0;

    bool operator==(const ControlPlace&) const = default;
    std::string describe() const { return index == 0 ? path : fmt::format("{}#{}", path, index); }
};

bool takesTaps(Node& node) {
    if (handlersOn<TapHandler>(node).empty()) return false;
    const Ref<Control> control = node.find<Control>();
    return (!control || !control->enabled() || control->isInteractable()) && tapPointOf(node).has_value();
}

std::vector<std::pair<ControlPlace, Node*>> tappableControls() {
    std::vector<std::pair<ControlPlace, Node*>> found;
    std::map<std::string, int> seen;
    for (Node* node : controlsOnScreen()) {
        if (!takesTaps(*node)) continue;
        const std::string path = node->path();
        found.push_back({{path, seen[path]++}, node});
    }
    return found;
}

/// A button drawn off may still take a tap to say why it is off, but leads nowhere: it neither closes its window nor
/// leaves the scene.
bool isDrawnOff(Node& control) {
    const Ref<UIComButton> button = control.find<UIComButton>();
    return button && button->isDrawnOff();
}

bool stillOpen(const Ref<Node>& window) {
    if (!window) return true;
    const auto stack = UIWindowMgr::inst()->getTopWindowStack();
    return std::ranges::find(stack, window) != stack.end();
}

std::vector<unsigned> unfilledCalls() {
    std::vector<unsigned> calls;
    for (const HookListing::Entry& entry : HookListing::all()) calls.push_back(entry.hook->unfilledCalls());
    return calls;
}

/// The hooks of this game's features that were to act, and were called unfilled since `before`. The platform's are
/// empty in this client by design, notices need no listener, and the tests' own stand in for something real.
std::vector<std::string> reachedUnfilled(const std::vector<unsigned>& before) {
    std::vector<std::string> reached;
    const auto& entries = HookListing::all();
    for (size_t i = 0; i < before.size(); ++i) {
        const HookBase& hook = *entries[i].hook;
        if (hook.acts() && hook.filler() == HookFiller::game && hook.unfilledCalls() != before[i])
            reached.push_back(fmt::format("{} of {}", hook.name(), entries[i].header));
    }
    return reached;
}

/// The texts on the screen that show a key without its text, or none.
std::set<std::string> missingTexts() {
    std::set<std::string> missing;
    for (const MissingText& shown : missingTextsOnScreen()) missing.insert(shown.text);
    return missing;
}

/// One client that shows a window as its gallery entry does, as often as asked.
class Visitor final : public Gallery {
public:
    explicit Visitor(const std::string& window) : window_(window) {
        revisits = true;
        show();
        scene_ = Scenes::current();
    }

    void TestBody() override {}

    void show() { GalleryEntry::all().at(window_)(*this); }

    /// Whether the window can be shown again in this client: it is shown over the scene of the login, or in a battle
    /// that can be left for it; and the tap left that scene and the session as they were.
    bool isReusable() {
        if (scene_ != firstScene_) leaveTheBattle();
        return Scenes::current() == firstScene_ && canShowAgain();
    }

    /// Shows a fresh copy of the window, unless the copy on the screen is untouched. False when the window cannot be
    /// shown again in this client, as when its visit has used up what it needs of the player's state.
    bool showAgain() {
        if (!tapped_) return true;
        try {
            show();
            tapped_ = false;
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    /// Taps one control of the copy on the screen, and tells what went wrong.
    void tapOn(const ControlPlace& place) {
        tapped_ = true;
        const auto controls = tappableControls();
        const auto control = std::ranges::find(controls, place, [](const auto& found) { return found.first; });
        // Only in a battle, which moves on between one copy and the next.
        if (control == controls.end()) return;

        std::vector<std::string> errors;
        const LogSink errorSink([&](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
        const auto before = unfilledCalls();
        const std::set<std::string> missingBefore = missingTexts();
        const bool drawnOff = isDrawnOff(*control->second);
        const Ref<Node> window = UIWindowMgr::inst() ? UIWindowMgr::inst()->getTopWindow() : nullptr;
        const std::string scene = Scenes::current();
        tapAt(*tapPointOf(*control->second));
        settle();
        if (drawnOff && !stillOpen(window))
            ADD_FAILURE() << window_ << ": " << place.describe() << " is drawn off, yet a tap closed its window";
        if (drawnOff && Scenes::current() != scene)
            ADD_FAILURE() << window_ << ": " << place.describe() << " is drawn off, yet a tap left for "
                          << Scenes::current();
        for (const std::string& text : missingTexts()) {
            if (!missingBefore.contains(text))
                ADD_FAILURE() << window_ << ": tapping " << place.describe() << " showed " << text;
        }
        for (const std::string& hook : reachedUnfilled(before))
            ADD_FAILURE() << window_ << ": tapping " << place.describe() << " reached the unfilled hook " << hook;
        for (const std::string& error : errors)
            ADD_FAILURE() << window_ << ": tapping " << place.describe() << " logged \"" << error << "\"";
    }

private:
    std::string window_;
    std::string scene_;
    /// Whether the copy on the screen has been tapped already.
    bool tapped_ = false;
};

std::vector<std::string> windows() {
    std::vector<std::string> names;
    for (const auto& [name, visit] : GalleryEntry::all()) names.push_back(name);
    return names;
}

class Controls : public testing::TestWithParam<std::string> {};

TEST_P(Controls, EachLeadsSomewhere) {
    auto visitor = std::make_unique<Visitor>(GetParam());
    std::vector<ControlPlace> places;
    // The cells of a list are copies of one control: the first stands for the others, which keeps this fast.
    for (const auto& [place, node] : tappableControls()) {
        if (place.index == 0) places.push_back(place);
    }
    for (const ControlPlace& place : places) {
        if (!visitor->isReusable() || !visitor->showAgain()) {
            visitor.reset();
            visitor = std::make_unique<Visitor>(GetParam());
        }
        visitor->tapOn(place);
    }
}

INSTANTIATE_TEST_SUITE_P(Every, Controls, testing::ValuesIn(windows()), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace legions
