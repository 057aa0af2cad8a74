#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/system/files.h"
#include "engine/graphics/picture.h"
#include "engine/input/hit_test.h"
#include "engine/platform/display.h"
#include "engine/text/label.h"
#include "engine/text/rich_label.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen.h"
#include "engine/ui/screen_query.h"
#include "player/widgets/ui_player_icon.h"
#include "support/engine/text_check.h"
#include "support/flow/game_client.h"
#include "support/game/gallery.h"
#include "tables/rows/guide.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/target_names.h"

/// A player's part in a forced guide.
namespace legions::guideSteps {

inline Vec2 middleOf(Node& node) {
    return UiRect::of(node).worldBounds().center();
}

/// Where the picture of a guide's hand lies at its full size: it beats smaller and back as it taps.
inline Rect fullPictureOf(Node& picture) {
    const Rect beating = UiRect::of(picture).worldBounds();
    const float beat = std::max(picture.localScale().x, 0.1f);
    return {beating.center().x - beating.width / beat / 2, beating.center().y - beating.height / beat / 2,
            beating.width / beat, beating.height / beat};
}

/// The canvas that the node is drawn with, by its own sorting order: a window's, a scene's, the guide's.
inline const Canvas* layerOf(const Node& node) {
    for (Ref<Canvas> canvas = node.findUp<Canvas>(); canvas;) {
        if (canvas->isLayer()) return canvas.get();
        const Node* above = canvas->node().parent();
        canvas = above ? above->findUp<Canvas>() : nullptr;
    }
    return nullptr;
}

/// What a tap at the point meets first, past the guide's own cover: null for nothing.
inline Node* firstHitPast(const Node& guide, Vec2 point) {
    for (Node* hit : hitTestAll(point)) {
        if (layerOf(*hit) != layerOf(guide)) return hit;
    }
    return nullptr;
}

/// The words that a guide's hand hides, a fifth of them or more, once it has found its place: those of the screen's
/// windows under it, such as "Tap to continue" or a hero's name under the card it points at, and the guide's own.
inline std::vector<std::string> wordsUnderTheHand(GameClient& client, std::string_view hand) {
    std::vector<std::string> hidden;
    Node* guideHand = client.find(hand);
    const Ref<Node> picture = guideHand ? guideHand->findChild("hand") : nullptr;
    if (!picture) {
        ADD_FAILURE() << "no hand at " << hand;
        return hidden;
    }
    const Rect covered = fullPictureOf(*picture);
    for (const Ref<Label>& label : Node::findAllAnywhere<Label>()) {
        // A notice that passes by itself, as a new achievement's does, may lie over the target too, and leave the hand
        // nowhere clear of it; the names over the heads of the town's people walk under it as they go.
        const std::string path = label->node().path();
        if (path.find("/CustomHideTips/") != std::string::npos || path.find("/roomHudMgr/") != std::string::npos)
            continue;
        const std::optional<Rect> ink = inkOf(*label);
        if (!ink) continue;
        // Touched at an edge, a word is still read.
        const float x = std::max(ink->x, covered.x);
        const float y = std::max(ink->y, covered.y);
        const float across = std::min(ink->xMax(), covered.xMax()) - x;
        const float up = std::min(ink->yMax(), covered.yMax()) - y;
        if (across <= 0 || up <= 0 || across * up <= 0.2f * ink->width * ink->height) continue;
        // Words under a box that lies over their window are not seen there; the guide's own are.
        const Node* front = firstHitPast(*guideHand, {x + across / 2, y + up / 2});
        const Canvas* layer = layerOf(label->node());
        if (!front || layer == layerOf(*guideHand) || layerOf(*front) == layer)
            hidden.push_back(fmt::format("{} ({:.0f}%) at {}", label->shownText(),
                                         100 * across * up / (ink->width * ink->height), label->node().path()));
    }
    return hidden;
}

/// The players' faces, other than its target, of which a guide's hand hides a tenth or more: half a foe's face under
/// the cuff reads as nobody's.
inline std::vector<std::string> facesUnderTheHand(GameClient& client, std::string_view hand) {
    std::vector<std::string> hidden;
    Node* guideHand = client.find(hand);
    const Ref<Node> picture = guideHand ? guideHand->findChild("hand") : nullptr;
    if (!picture || !guideHand->parent()) return hidden;
    const Rect covered = fullPictureOf(*picture);
    const Rect target = UiRect::of(*guideHand->parent()).worldBounds();
    for (const Ref<UI_PlayerIcon>& icon : Node::findAllAnywhere<UI_PlayerIcon>()) {
        Node& face = icon->node();
        if (!face.activeInTree()) continue;
        const Rect place = UiRect::of(face).worldBounds();
        if (place.contains(target.center())) continue;
        const float across = std::min(place.xMax(), covered.xMax()) - std::max(place.x, covered.x);
        const float up = std::min(place.yMax(), covered.yMax()) - std::max(place.y, covered.y);
        if (across <= 0 || up <= 0 || across * up < 0.1f * place.width * place.height) continue;
        const Node* front = firstHitPast(
            *guideHand, {std::max(place.x, covered.x) + across / 2, std::max(place.y, covered.y) + up / 2});
        if (!front || layerOf(*front) == layerOf(face))
            hidden.push_back(
                fmt::format("{} ({:.0f}%)", face.path(), 100 * across * up / (place.width * place.height)));
    }
    return hidden;
}

/// The controls other than its target that a guide's hand lies on, even at an edge, once it has found its place: a
/// player reads a hand on a button as pointing at it, and taps there in vain. Those that hold the target (its cell,
/// the window's shade) are the target's own, and words that take a tap are words.
inline std::vector<std::string> controlsUnderTheHand(GameClient& client, std::string_view hand) {
    std::vector<std::string> touched;
    Node* guideHand = client.find(hand);
    const Ref<Node> picture = guideHand ? guideHand->findChild("hand") : nullptr;
    if (!picture || !guideHand->parent()) return touched;
    const Rect covered = fullPictureOf(*picture);
    const Rect target = UiRect::of(*guideHand->parent()).worldBounds();
    for (Node* control : controlsOnScreen()) {
        if (!control->find<TapHandler>() || control->find<RichLabel>()) continue;
        const Ref<Canvas> canvas = control->findUp<Canvas>();
        if (!canvas || canvas->root().space() != Canvas::Space::Screen || layerOf(*control) == layerOf(*guideHand))
            continue;
        const Rect place = UiRect::of(*control).worldBounds();
        if (place.contains(target.center())) continue;
        const float across = std::min(place.xMax(), covered.xMax()) - std::max(place.x, covered.x);
        const float up = std::min(place.yMax(), covered.yMax()) - std::max(place.y, covered.y);
        // The drawing of the hand leaves a few pixels of its picture clear at every side; and a control under a box's
        // shade is not to be tapped.
        if (across <= 4 || up <= 4) continue;
        const Vec2 where{std::max(place.x, covered.x) + across / 2, std::max(place.y, covered.y) + up / 2};
        if (const Node* hit = firstHitPast(*guideHand, where); hit && hit->isWithin(*control))
            touched.push_back(control->path());
    }
    return touched;
}

/// What a player finds wrong with a guide's hand once it has found its place: the words and faces that it hides, the
/// other controls that it lies on, and any part of its picture that lies off the screen, where a hand is easily missed
/// or seen as a fingertip only.
inline std::vector<std::string> handFaults(GameClient& client, std::string_view hand) {
    std::vector<std::string> faults;
    for (const std::string& words : wordsUnderTheHand(client, hand)) faults.push_back("the hand hides " + words);
    for (const std::string& face : facesUnderTheHand(client, hand)) faults.push_back("the hand hides the face " + face);
    for (const std::string& control : controlsUnderTheHand(client, hand))
        faults.push_back("the hand lies on the control " + control);
    Node* guideHand = client.find(hand);
    const Ref<Node> picture = guideHand ? guideHand->findChild("hand") : nullptr;
    if (!picture) return faults;
    if (!picture->activeInTree()) {
        faults.push_back("the hand is not shown");
        return faults;
    }
    const Rect drawn = fullPictureOf(*picture);
    const Vec2 screen = Screen::size();
    // A pixel of slack, for the rounding of a picture that is fitted to the screen's edge.
    if (drawn.x < -1 || drawn.y < -1 || drawn.xMax() > screen.x + 1 || drawn.yMax() > screen.y + 1) {
        faults.push_back(
            fmt::format("the hand leaves the screen: its picture lies at ({:.0f}, {:.0f})-({:.0f}, {:.0f})", drawn.x,
                        drawn.y, drawn.xMax(), drawn.yMax()));
    }
    return faults;
}

/// The boxes of the guides' tips that come near an edge of the screen, or past it: flush with the edge, a box reads as
/// one that runs off it, its border lost.
inline std::vector<std::string> tipFaults(GameClient& client) {
    constexpr float kMargin = 4;
    std::vector<std::string> faults;
    const Vec2 screen = Screen::size();
    for (const char* tip : {"battleGuideMgr/Tips/dialogBackground", "lockScreen/Tips/dialogBackground"}) {
        Node* box = client.find(tip);
        if (!box || !box->activeInTree()) continue;
        const Rect drawn = UiRect::of(*box).worldBounds();
        if (drawn.x < kMargin || drawn.y < kMargin || drawn.xMax() > screen.x - kMargin ||
            drawn.yMax() > screen.y - kMargin) {
            faults.push_back(fmt::format("the tip's box at ({:.0f}, {:.0f})-({:.0f}, {:.0f}) reaches the edge", drawn.x,
                                         drawn.y, drawn.xMax(), drawn.yMax()));
        }
    }
    return faults;
}

/// The screens that the windows are seen on, as the gallery sees them.
inline constexpr std::array kEveryScreen{Gallery::kDesign, Gallery::kWide, Gallery::kLarge};

/// The faults of the hand and of the guide's tip on each of the screens that the windows are seen on, each told with
/// the screen's size; the screen is then as it was. Without a hand, of the tip alone. With LEGIONS_GUIDE_PICTURES set
/// to a folder, saves there what each screen shows, as
/// "<picture>_<width>x<height>.png".
inline std::vector<std::string> guideFaultsOnEveryScreen(GameClient& client, std::string_view hand,
                                                         const std::string& picture = {}) {
    std::vector<std::string> faults;
    const Vec2 was = Screen::size();
    const char* folder = std::getenv("LEGIONS_GUIDE_PICTURES");
    for (const Gallery::ScreenSize& size : kEveryScreen) {
        Screen::setSize(size.width, size.height);
        // The guide follows its target to its new place, and the hand takes its side there.
        client.step(3);
        std::vector<std::string> found = hand.empty() ? std::vector<std::string>() : handFaults(client, hand);
        for (std::string& fault : tipFaults(client)) found.push_back(std::move(fault));
        for (const std::string& fault : found)
            faults.push_back(fmt::format("at {}x{}: {}", size.width, size.height, fault));
        if (folder && !picture.empty()) {
            const std::filesystem::path file =
                std::filesystem::path(folder) / fmt::format("{}_{}x{}.png", picture, size.width, size.height);
            writeFile(file, encodePng(Display::screenshot()));
        }
    }
    Screen::setSize(static_cast<int>(was.x), static_cast<int>(was.y));
    client.step(3);
    return faults;
}

/// A picture's name for a step that points at the target.
inline std::string pictureName(std::string target) {
    std::erase_if(target, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; });
    return ::testing::UnitTest::GetInstance()->current_test_info()->name() + ("_" + target);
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
    EXPECT_THAT(guideFaultsOnEveryScreen(client, "HandIcon", pictureName(target)), testing::IsEmpty())
        << "the hand on " << target;
    return middleOf(*client.find(target));
}

inline void follow(GameClient& client, const std::string& target) {
    client.tapAt(waitForHand(client, target));
}

/// Waits for the guide's words, and taps past them once no waiting screen takes the tap, as one does while the window
/// that the guide has opened asks for its rows.
inline void listen(GameClient& client, std::string_view words) {
    client.waitForText(words);
    client.waitUntil([] { return !UIDlgMgr::isWaiting(); }, "the waiting screen to go");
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
