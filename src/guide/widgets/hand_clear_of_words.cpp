// Where the guide's hand points from, so that it leaves the words of what it points at, and of what lies around, to
// be read, and the players' faces to be seen.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/input/hit_test.h"
#include "engine/runtime/time.h"
#include "engine/text/label.h"
#include "engine/text/rich_label.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen.h"
#include "player/widgets/ui_player_icon.h"

namespace legions {
namespace {

Rect intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    return {x, y, std::max(0.0f, std::min(a.xMax(), b.xMax()) - x), std::max(0.0f, std::min(a.yMax(), b.yMax()) - y)};
}

/// Where a label's glyphs lie in the world, or nothing when it draws none.
std::optional<Rect> wordsOf(Label& label) {
    const std::span<const UiVertex> vertices = label.glyphVertices();
    if (vertices.empty()) return std::nullopt;
    const Mat4& toWorld = label.node().worldMatrix();
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (const UiVertex& vertex : vertices) {
        const Vec2 world = Vec2(toWorld * Vec4(vertex.position, 0, 1));
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

bool liesWithin(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
}

/// Whether the two share more than a sliver at an edge: the drawing of the hand leaves a few pixels of its picture
/// clear at every side.
bool touches(const Rect& a, const Rect& b) {
    constexpr float kSliver = 4;
    const Rect both = intersection(a, b);
    return both.width > kSliver && both.height > kSliver;
}

/// The hand points with its finger tip at the node it is on, which the guide fits to its target; its picture hangs
/// below the tip, or turned towards the target from another side. Of the tip on the target's middle and at its lower,
/// upper, right and left edges, at its corners and halfway along its edges, it takes the first where the picture lies
/// whole on the screen, touches no other control and hides no words that are shown there, the guide's own among them,
/// nor a player's face. Else, of the ways on the screen, the one that touches the fewest other controls, and then
/// hides the least of the words and faces: a hand on a button beside the target reads as pointing there, and a tap on
/// it does nothing, while "Tap to continue" or a hero's name under a card must still be read beside it, and the foe's
/// face beside the battle's buttons still seen. A target at the screen's edge leaves no room
/// on that side: a hand drawn there would be missed, or seen as a fingertip only.
class HandClearOfWords final : public Component {
private:
    /// Words, or a control, and where they lie.
    struct Shown {
        const Node* node;
        Rect place;
    };
    struct Way {
        /// Where the tip is, in the target's half sides from its middle: (0, -1) is the middle of its lower edge.
        Vec2 tip;
        /// How far the picture is turned from hanging below the tip, counterclockwise.
        float turn;
    };
    static constexpr std::array<Way, 21> kWays{{{{0, 0}, 0},
                                                {{0, -1}, 0},
                                                {{0, 1}, 180},
                                                {{1, 0}, 90},
                                                {{-1, 0}, -90},
                                                {{1, -1}, 45},
                                                {{-1, -1}, -45},
                                                {{1, 1}, 135},
                                                {{-1, 1}, -135},
                                                // Along the edges, for a target among other controls, as a button in
                                                // a row is, whose middle and corners all lie by their words.
                                                {{0.5f, -1}, 0},
                                                {{-0.5f, -1}, 0},
                                                {{0.5f, 1}, 180},
                                                {{-0.5f, 1}, 180},
                                                {{1, 0.5f}, 90},
                                                {{1, -0.5f}, 90},
                                                {{-1, 0.5f}, -90},
                                                {{-1, -0.5f}, -90},
                                                // Inside, for a target among others, as a card in a grid is, whose
                                                // words lie at its edges.
                                                {{0, 0.5f}, 0},
                                                {{0, -0.5f}, 180},
                                                {{0.5f, 0}, 90},
                                                {{-0.5f, 0}, -90}}};
    /// How often the words and controls around are looked at again, in frames, as they come and go: the battle's clock
    /// stands still while it guides.
    static constexpr int64_t kLookEvery = 2;
    /// From the finger tip to the middle of the picture, as the block places it.
    static constexpr Vec2 kTipToMiddle{7, -20};
    /// How far the picture reaches past the tip: at an edge, the tip stands so far out, so that the picture only
    /// touches the target.
    static constexpr float kOverhang = 10;
    /// The share of a word's room that the picture may cover and leave it to be read, as it touches its edge.
    static constexpr float kReadable = 0.1f;

    void onCreate() override { hand_ = node().findChild("hand"); }

    void lateUpdate() override {
        const UiRect* target = UiRect::of(node()).parentRect();
        if (!hand_ || !target) return;
        // At once where the target has moved, as the guide goes on to its next step, or the screen has changed; else
        // now and then, as the words and controls around change.
        const Rect place = target->worldBounds();
        const bool moved = place != lookedFrom_ || Screen::size() != screenLookedAt_;
        if (!moved && Time::frameCount() - lookedAt_ < kLookEvery) return;
        lookedAt_ = Time::frameCount();
        lookedFrom_ = place;
        screenLookedAt_ = Screen::size();
        const Vec2 half = target->currentSize() / 2.0f;
        std::vector<Shown> words = shownWords();
        for (const Shown& face : shownFaces(place)) words.push_back(face);
        const std::vector<Shown> controls = otherControls(place);
        const Way* best = nullptr;
        const Way* firstClear = nullptr;
        std::pair least(std::numeric_limits<int>::max(), INFINITY);
        for (const Way& way : kWays) {
            point(way, half);
            if (!liesOnTheScreen()) continue;
            const std::pair cost(touchedOf(controls), hiddenBy(words));
            if (cost == std::pair(0, 0.0f)) {
                // From outside, the hand lies on whatever is beside the target, as a card's on the title bar above
                // it: a target that holds the whole picture is pointed at from inside, where that is clear.
                if (liesWithin(fullPicture(), place)) return;
                if (!firstClear) firstClear = &way;
            }
            if (cost < least) std::tie(best, least) = std::pair(&way, cost);
        }
        if (firstClear) return point(*firstClear, half);
        if (best) return point(*best, half);
        // A target larger than the screen, or reaching past it: the hand comes in as far as the screen's edge.
        point(kWays.front(), half);
        moveOntoTheScreen();
    }

    bool liesOnTheScreen() const {
        const Rect picture = fullPicture();
        const Vec2 screen = Screen::size();
        return picture.x >= 0 && picture.y >= 0 && picture.xMax() <= screen.x && picture.yMax() <= screen.y;
    }

    void moveOntoTheScreen() {
        const Rect picture = fullPicture();
        const Vec2 screen = Screen::size();
        const Vec2 into{std::clamp(picture.x, 0.0f, std::max(screen.x - picture.width, 0.0f)) - picture.x,
                        std::clamp(picture.y, 0.0f, std::max(screen.y - picture.height, 0.0f)) - picture.y};
        const Node& parent = *node().parent();
        const Vec3 at = node().position();
        const Vec2 shift(parent.toLocal(at + Vec3(into, 0)) - parent.toLocal(at));
        UiRect& self = UiRect::of(node());
        self.setAnchoredPosition(self.anchoredPosition() + shift);
        Layout::flush();
    }

    void point(const Way& way, Vec2 half) {
        UiRect::of(node()).setAnchoredPosition(way.tip * (half + kOverhang));
        const float turn = glm::radians(way.turn);
        const Vec2 middle{kTipToMiddle.x * std::cos(turn) - kTipToMiddle.y * std::sin(turn),
                          kTipToMiddle.x * std::sin(turn) + kTipToMiddle.y * std::cos(turn)};
        UiRect::of(*hand_).setAnchoredPosition(middle);
        hand_->setLocalEuler({0, 0, way.turn});
        Layout::flush();
    }

    /// How much of the words and faces the picture hides, in words: each that it hides more of than it may, by the
    /// share hidden.
    float hiddenBy(const std::vector<Shown>& words) const {
        const Rect picture = fullPicture();
        float hidden = 0;
        for (const Shown& word : words) {
            const Rect both = intersection(picture, word.place);
            const float share = both.width * both.height / std::max(word.place.width * word.place.height, 1.0f);
            if (share > kReadable && isInFront(*word.node, both.center())) hidden += share;
        }
        return hidden;
    }

    /// How many of the controls the picture touches where a tap would reach them.
    int touchedOf(const std::vector<Shown>& controls) const {
        const Rect picture = fullPicture();
        return static_cast<int>(std::ranges::count_if(controls, [&](const Shown& control) {
            return touches(picture, control.place) && reaches(control, picture);
        }));
    }

    /// Where the picture lies at its full size: it beats smaller and back as it taps.
    Rect fullPicture() const {
        const Rect now = UiRect::of(*hand_).worldBounds();
        const float beat = std::max(hand_->localScale().x, 0.1f);
        const Vec2 size = Vec2(now.width, now.height) / beat;
        return {now.center().x - size.x / 2, now.center().y - size.y / 2, size.x, size.y};
    }

    /// The words of the screen's canvases, the guide's tip among them.
    std::vector<Shown> shownWords() const {
        std::vector<Shown> words;
        for (const Ref<Label>& label : Node::findAllAnywhere<Label>()) {
            if (!label->node().activeInTree()) continue;
            const Ref<Canvas> canvas = label->node().findUp<Canvas>();
            if (!canvas || canvas->root().space() != Canvas::Space::Screen) continue;
            // A window under a full screen one keeps its nodes, but its canvas is off.
            if (!canvas->isShown() || !canvas->root().isShown()) continue;
            if (label->alpha() <= 0 || label->shownText().empty()) continue;
            if (const std::optional<Rect> shown = wordsOf(*label)) words.push_back({&label->node(), *shown});
        }
        return words;
    }

    /// The players' faces on the screen's canvases, but for the target's own: a hand over one half hides who it is.
    std::vector<Shown> shownFaces(const Rect& target) const {
        std::vector<Shown> faces;
        for (const Ref<UI_PlayerIcon>& icon : Node::findAllAnywhere<UI_PlayerIcon>()) {
            Node& at = icon->node();
            if (!at.activeInTree() || !isOnAShownScreenCanvas(at)) continue;
            const Rect place = UiRect::of(at).worldBounds();
            if (!place.contains(target.center())) faces.push_back({&at, place});
        }
        return faces;
    }

    static bool isOnAShownScreenCanvas(const Node& node) {
        const Ref<Canvas> canvas = node.findUp<Canvas>();
        return canvas && canvas->root().space() == Canvas::Space::Screen && canvas->isShown() &&
               canvas->root().isShown();
    }

    /// What takes taps on the screen's canvases, but for the target itself and what holds it (its cell, the window's
    /// shade), and but for the guide's own cover. A button inside the target counts: a hand on it reads as pointing
    /// at it. Words that take a tap are words.
    std::vector<Shown> otherControls(const Rect& target) const {
        std::vector<Shown> controls;
        for (const Ref<TapHandler>& control : Node::findAllAnywhere<TapHandler>()) {
            Node& at = dynamic_cast<Component&>(*control).node();
            if (!at.activeInTree() || at.find<RichLabel>()) continue;
            const Ref<Canvas> canvas = at.findUp<Canvas>();
            if (!canvas || canvas->root().space() != Canvas::Space::Screen) continue;
            if (!canvas->isShown() || !canvas->root().isShown() || isOwn(at)) continue;
            const Rect place = UiRect::of(at).worldBounds();
            if (place.contains(target.center())) continue;
            controls.push_back({&at, place});
        }
        return controls;
    }

    bool isOwn(const Node& other) const { return Canvas::layerOf(other) == Canvas::layerOf(node()); }

    /// Whether a tap where the picture lies on the control reaches it: one under a box's shade is not to be tapped.
    bool reaches(const Shown& control, const Rect& picture) const {
        for (Node* hit : hitTestAll(intersection(picture, control.place).center())) {
            if (!isOwn(*hit)) return hit->isWithin(*control.node);
        }
        return false;
    }

    /// Whether no window lies in front of the node at the point, as a box over the window of the words does.
    bool isInFront(const Node& shown, Vec2 point) const {
        if (isOwn(shown)) return true;
        for (Node* hit : hitTestAll(point)) {
            if (!isOwn(*hit)) return Canvas::layerOf(*hit) == Canvas::layerOf(shown);
        }
        return true;
    }

    /// The picture, the block's child.
    Ref<Node> hand_;
    int64_t lookedAt_ = -kLookEvery;
    Rect lookedFrom_;
    Vec2 screenLookedAt_{0};
};
LEGIONS_COMPONENT(HandClearOfWords);

}  // namespace
}  // namespace legions
