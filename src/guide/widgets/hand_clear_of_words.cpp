// Where the guide's hand points from, so that it leaves the words of what it points at, and of what lies around, to
// be read.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/runtime/time.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/ui_rect.h"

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

/// The hand points with its finger tip at the node it is on, which the guide places on its target; its picture hangs
/// below the tip, or turned towards the target from another side. Of the tip on the target's middle and at its lower,
/// upper, right and left edges and at its corners, it takes the first where the picture hides no words that are shown
/// on the screen, or else the one that hides the least of them, so that "Tap to continue" or a hero's name under a card
/// is read beside it.
class HandClearOfWords final : public Component {
public:
    void describe(Fields& f) override { f.optional("target", target_); }

private:
    struct Way {
        /// Where the tip is, in the target's half sides from its middle: (0, -1) is the middle of its lower edge.
        Vec2 tip;
        /// How far the picture is turned from hanging below the tip, counterclockwise.
        float turn;
    };
    static constexpr std::array<Way, 9> kWays{{{{0, 0}, 0},
                                               {{0, -1}, 0},
                                               {{0, 1}, 180},
                                               {{1, 0}, 90},
                                               {{-1, 0}, -90},
                                               {{1, -1}, 45},
                                               {{-1, -1}, -45},
                                               {{1, 1}, 135},
                                               {{-1, 1}, -135}}};
    /// How often the words around are looked at again, in frames: the battle's clock stands still while it guides.
    static constexpr int64_t kLookEvery = 8;
    /// From the finger tip to the middle of the picture, as the block places it.
    static constexpr Vec2 kTipToMiddle{7, -20};
    /// How far the picture reaches past the tip: at an edge, the tip stands so far out, so that the picture only
    /// touches the target.
    static constexpr float kOverhang = 10;
    /// The share of a word's room that the picture may cover and leave it to be read, as it touches its edge.
    static constexpr float kReadable = 0.1f;

    void onCreate() override { hand_ = node().findChild("hand"); }

    void lateUpdate() override {
        const UiRect* target = target_ ? &UiRect::of(*target_) : UiRect::of(node()).parentRect();
        if (!hand_ || !target) return;
        // At once where the target has moved, as the guide goes on to its next step; else now and then, as the words
        // around change.
        const Rect place = target->worldBounds();
        const bool moved = place.x != lookedFrom_.x || place.y != lookedFrom_.y || place.width != lookedFrom_.width ||
                           place.height != lookedFrom_.height;
        if (!moved && Time::frameCount() - lookedAt_ < kLookEvery) return;
        lookedAt_ = Time::frameCount();
        lookedFrom_ = place;
        const Vec2 half = target->currentSize() / 2.0f;
        const std::vector<Rect> words = shownWords();
        const Way* best = &kWays.front();
        float least = INFINITY;
        for (const Way& way : kWays) {
            point(way, half);
            const float hidden = hiddenBy(words);
            if (hidden < least) std::tie(best, least) = std::pair(&way, hidden);
            if (hidden == 0) return;
        }
        point(*best, half);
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

    /// How much of the words the picture hides, in words: each that it hides more of than it may, by the share hidden.
    float hiddenBy(const std::vector<Rect>& words) const {
        const Rect picture = fullPicture();
        float hidden = 0;
        for (const Rect& word : words) {
            const Rect both = intersection(picture, word);
            const float share = both.width * both.height / std::max(word.width * word.height, 1.0f);
            if (share > kReadable) hidden += share;
        }
        return hidden;
    }

    /// Where the picture lies at its full size: it beats smaller and back as it taps.
    Rect fullPicture() const {
        const Rect now = UiRect::of(*hand_).worldBounds();
        const float beat = std::max(hand_->localScale().x, 0.1f);
        const Vec2 size = Vec2(now.width, now.height) / beat;
        return {now.center().x - size.x / 2, now.center().y - size.y / 2, size.x, size.y};
    }

    /// The words of the screen's canvases, but for the guide's own.
    std::vector<Rect> shownWords() const {
        std::vector<Rect> words;
        const Canvas* own = node().findUp<Canvas>().get();
        for (const Ref<Label>& label : Node::findAllAnywhere<Label>()) {
            const Ref<Canvas> canvas = label->node().findUp<Canvas>();
            if (!canvas || canvas.get() == own || canvas->root().space() != Canvas::Space::Screen) continue;
            // A window under a full screen one keeps its nodes, but its canvas is off.
            if (!canvas->isShown() || !canvas->root().isShown()) continue;
            if (label->alpha() <= 0 || label->shownText().empty()) continue;
            if (const std::optional<Rect> shown = wordsOf(*label)) words.push_back(*shown);
        }
        return words;
    }

    /// The picture, the block's child.
    Ref<Node> hand_;
    /// The node whose rectangle the guide fits to its target, where that is not the hand's parent.
    Ref<Node> target_;
    int64_t lookedAt_ = -kLookEvery;
    Rect lookedFrom_;
};
LEGIONS_COMPONENT(HandClearOfWords);

}  // namespace
}  // namespace legions
