#include "ui/dialogs/floating_message.h"

#include <algorithm>

#include "core/text/string_util.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen_query.h"
#include "tables/texts/localization.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/util/fading.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr float kStaySeconds = 3;
constexpr float kFadeSeconds = 0.5f;
constexpr float kPopScale = 1.4f;
constexpr float kPopSeconds = 0.3f;
/// How far apart the places are that the message tries, in its own heights, and how many on each side.
constexpr float kStepShare = 1.25f;
constexpr int kStepsAside = 4;

/// The glyphs of a label, in the world; nothing when it draws none.
std::optional<Rect> inkOf(Label& label) {
    const std::span<const UiVertex> glyphs = label.glyphVertices();
    if (glyphs.empty()) return std::nullopt;
    Vec2 low = glyphs.front().position;
    Vec2 high = low;
    for (const UiVertex& vertex : glyphs) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    const Mat4 toWorld = label.node().worldMatrix();
    const Vec3 a(toWorld * Vec4(low, 0, 1));
    const Vec3 b(toWorld * Vec4(high, 0, 1));
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Ref<Node> windowInFront() {
    const Ref<UIWindowMgr> windows = UIWindowMgr::inst();
    return windows ? windows->getTopWindow() : nullptr;
}

}  // namespace

LEGIONS_COMPONENT(FloatingMessage);

void FloatingMessage::describe(Fields& f) {
    f.field("MessageContent", content_);
    f.field("MessageCurve", curve_);
}

void FloatingMessage::onCreate() {
    home_ = UiRect::of(node()).anchoredPosition();
}

void FloatingMessage::show(std::string_view content, bool translate, const std::vector<FormatArg>& args) {
    // Only the text's own markers are expanded: an argument, such as another player's name, stays as it stands.
    const std::string pattern = translate ? Localization::findLocText(content) : StringUtil::Wildcard(content);
    content_->setMarkup(StringUtil::ParseSkillBuff(args.empty() ? pattern : formatTextWith(pattern, args)));
    AlphaGroup::of(node()).setAlpha(1);
    setActive(true);
    standClearOfWords();
    following_.stop();
    following_ = start(followTheWindowInFront());
    fadeTo(node(), 0, kFadeSeconds).delay(kStaySeconds).onComplete([this] { setActive(false); });

    Node& text = content_->node();
    killTweens(text);
    text.setLocalScale(Vec3(1));
    tweenScale(text, Vec3(kPopScale), kPopSeconds).ease(curve_).realTime();
    UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_Com_msg");
}

/// The message says something of what the player has just done, often in a box or a list that stands in the middle
/// too, such as a list left empty; it must not hide the words there.
void FloatingMessage::standClearOfWords() {
    UiRect& rect = UiRect::of(node());
    rect.setAnchoredPosition(home_);
    const std::vector<Rect> words = wordsInFront();
    // Words just beside it would read as one with it: it keeps half its height away.
    const auto isClear = [&] {
        const Rect box = rect.worldBounds();
        const float margin = box.height / 2;
        const Rect kept{box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
        return std::ranges::none_of(words, [&](const Rect& word) { return kept.overlaps(word); });
    };
    if (isClear()) return;
    const float step = rect.size().y * kStepShare;
    const float room = (UiRect::of(*node().parent()).size().y - rect.size().y) / 2;
    for (int away = 1; away <= kStepsAside; ++away) {
        for (const float side : {1.0f, -1.0f}) {
            const float y = home_.y + side * step * static_cast<float>(away);
            if (std::abs(y) > room) continue;
            rect.setAnchoredPosition({home_.x, y});
            if (isClear()) return;
        }
    }
    rect.setAnchoredPosition(home_);
}

Routine FloatingMessage::followTheWindowInFront() {
    for (Ref<Node> front = windowInFront();;) {
        co_await nextFrame();
        if (windowInFront() == front) continue;
        front = windowInFront();
        standClearOfWords();
    }
}

std::vector<Rect> FloatingMessage::wordsInFront() const {
    std::vector<Node*> fronts{node().parent()};
    if (const Ref<Node> top = windowInFront()) fronts.push_back(top.get());
    std::vector<Rect> words;
    for (Node* front : fronts) {
        if (!front) continue;
        for (const TextOnScreen& shown : shownTexts(front)) {
            if (shown.node->isWithin(node())) continue;
            const Ref<Label> label = shown.node->find<Label>();
            if (const std::optional<Rect> ink = label ? inkOf(*label) : std::nullopt) words.push_back(*ink);
        }
    }
    return words;
}

}  // namespace legions
