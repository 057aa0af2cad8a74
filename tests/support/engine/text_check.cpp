#include "support/engine/text_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "engine/graphics/sprite.h"
#include "engine/input/pointer_events.h"
#include "engine/templates/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_walk.h"
#include "engine/ui/canvas/clip.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/screen.h"

namespace legions {
namespace {

/// What may lie over a text and still leave it to be read.
constexpr float kHidingAlpha = 0.5f;
/// A text under a darker shade than `kHidingAlpha` but lighter than this is still seen through it. Under the backdrop
/// of a window above its own it is dimmed on purpose, as the player is not meant to read it; under a shade of its own
/// window it is meant to be read, and its contrast is checked through the shade.
constexpr float kOpaqueAlpha = 0.9f;
/// The share of the screen that a backdrop covers, at the least.
constexpr float kBackdropShare = 0.6f;
/// A text fainter than this has been faded on purpose, to let others be read, and is not itself meant to be.
constexpr float kRecededAlpha = 0.3f;

Rect intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    return {x, y, std::max(0.0f, std::min(a.xMax(), b.xMax()) - x), std::max(0.0f, std::min(a.yMax(), b.yMax()) - y)};
}

Rect united(const Rect& a, const Rect& b) {
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

Rect grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

float areaOf(const Rect& rect) {
    return rect.width * rect.height;
}

/// Whether `inner` lies in `outer`, give or take `slack` on each side.
bool liesIn(const Rect& inner, const Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMax() <= outer.yMax() + slack;
}

Rect worldBoundsOf(std::span<const Vec2> points, const Mat4& toWorld) {
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (const Vec2 point : points) {
        const Vec2 world = Vec2(toWorld * Vec4(point, 0, 1));
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// A graphic as it lies on the screen, in the order of drawing.
struct Drawn {
    CanvasItem item;
    Rect bounds;
    float alpha = 0;
};

struct ShownText {
    Label* label = nullptr;
    size_t order = 0;
    std::vector<Rect> glyphs;
    Rect ink;
    /// The ink within the clips.
    Rect visible;
    /// The size of its font on the screen, in pixels.
    float screenSize = 0;
    bool hidden = false;
    /// Hidden only by translucent shades of its own window, through which it is read.
    bool readThroughShade = false;
    /// Hidden by another window or a backdrop, not merely by what its own window draws over it.
    bool hiddenFromOutside = false;

    std::string node() const { return label->node().path(); }
    std::string text() const { return label->shownText(); }
};

std::vector<Drawn> drawnGraphics() {
    Layout::flush();
    std::vector<Drawn> drawn;
    for (Canvas* layer : Canvas::layers()) {
        if (layer->root().space() != Canvas::Space::Screen) continue;
        std::vector<CanvasItem> items;
        collectCanvasItems(*layer, items);
        for (const CanvasItem& item : items) {
            const Rect local = item.graphic->rect().currentRect();
            const Vec2 corners[] = {local.min(), local.max(), {local.x, local.yMax()}, {local.xMax(), local.y}};
            Rect bounds = worldBoundsOf(corners, item.toWorld);
            if (item.clip) bounds = intersection(bounds, *item.clip);
            drawn.push_back({item, bounds, item.alpha * item.graphic->alpha()});
        }
    }
    return drawn;
}

std::optional<ShownText> shownTextOf(const Drawn& drawn, size_t order) {
    auto* label = dynamic_cast<Label*>(drawn.item.graphic);
    if (!label || drawn.alpha < kRecededAlpha || label->shownText().empty()) return std::nullopt;
    ShownText shown{.label = label, .order = order};
    const std::span<const UiVertex> vertices = label->glyphVertices();
    for (size_t quad = 0; quad + 3 < vertices.size(); quad += 4) {
        const Vec2 corners[] = {vertices[quad].position, vertices[quad + 2].position};
        const Rect glyph = worldBoundsOf(corners, drawn.item.toWorld);
        if (areaOf(glyph) <= 0) continue;
        shown.ink = shown.glyphs.empty() ? glyph : united(shown.ink, glyph);
        shown.glyphs.push_back(glyph);
    }
    if (shown.glyphs.empty()) return std::nullopt;
    const Vec2 em[] = {{0, 0}, {0, static_cast<float>(label->fontSize())}};
    shown.screenSize = worldBoundsOf(em, drawn.item.toWorld).height;
    shown.visible = drawn.item.clip ? intersection(shown.ink, *drawn.item.clip) : shown.ink;
    // What lies wholly off the screen is not shown; what lies partly off it leaves the screen.
    const Rect screen{0, 0, Screen::size().x, Screen::size().y};
    if (areaOf(shown.visible) <= 0 || areaOf(intersection(shown.visible, screen)) <= 0) return std::nullopt;
    return shown;
}

bool hides(const Drawn& drawn) {
    return drawn.alpha >= kHidingAlpha && !drawn.item.graphic->additive() &&
           !dynamic_cast<Label*>(drawn.item.graphic) && !drawn.item.graphic->mesh().empty();
}

/// Whether something drawn after `from` and before `to` that `hiding` accepts covers most of the area.
bool isCovered(const Rect& area, const std::vector<Drawn>& drawn, size_t from, size_t to,
               const std::function<bool(const Drawn&)>& hiding = hides) {
    for (size_t i = from + 1; i < to; ++i) {
        if (hiding(drawn[i]) && areaOf(intersection(area, drawn[i].bounds)) >= 0.5f * areaOf(area)) return true;
    }
    return false;
}

/// The window that a graphic belongs to: the outermost copy of a template above it, else its top node.
const Node* windowOf(const Node& node) {
    const Node* window = &node;
    for (const Node* above = &node; above; above = above->parent()) {
        if (above->name().ends_with("(Clone)") || !above->parent()) window = above;
    }
    return window;
}

/// A backdrop dims most of the screen behind a window or a guide's pointer.
bool isBackdrop(const Drawn& drawn) {
    const Rect screen{0, 0, Screen::size().x, Screen::size().y};
    return areaOf(intersection(drawn.bounds, screen)) >= kBackdropShare * areaOf(screen);
}

/// Whether a text that shades hide is read through them: none is opaque, a backdrop, or of another window.
bool isReadThroughShades(const ShownText& text, const std::vector<Drawn>& drawn) {
    const Node* own = windowOf(text.label->node());
    const auto hidesForGood = [own](const Drawn& over) {
        return hides(over) &&
               (over.alpha >= kOpaqueAlpha || isBackdrop(over) || windowOf(over.item.graphic->node()) != own);
    };
    return !isCovered(text.visible, drawn, text.order, drawn.size(), hidesForGood);
}

bool isHiddenFromOutside(const ShownText& text, const std::vector<Drawn>& drawn) {
    const Node* own = windowOf(text.label->node());
    const auto fromOutside = [own](const Drawn& over) {
        return hides(over) && (isBackdrop(over) || windowOf(over.item.graphic->node()) != own);
    };
    return isCovered(text.visible, drawn, text.order, drawn.size(), fromOutside);
}

/// Two texts of one window in each other's way are a fault of that window even where its own cells are drawn over
/// them, as a name under a cell runs under the next row's cells: they are still read, tangled.
bool mayOverlap(const ShownText& a, const ShownText& b) {
    if (a.hiddenFromOutside || b.hiddenFromOutside) return false;
    if (!a.hidden && !b.hidden) return true;
    return windowOf(a.label->node()) == windowOf(b.label->node());
}

std::vector<ShownText> shownTexts(const std::vector<Drawn>& drawn) {
    std::vector<ShownText> texts;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (auto shown = shownTextOf(drawn[i], i)) {
            shown->hidden = isCovered(shown->visible, drawn, i, drawn.size());
            shown->readThroughShade = shown->hidden && isReadThroughShades(*shown, drawn);
            shown->hiddenFromOutside = shown->hidden && isHiddenFromOutside(*shown, drawn);
            texts.push_back(std::move(*shown));
        }
    }
    return texts;
}

/// A pixel of slack at the design size, for rounding.
float slack() {
    return std::max(1.0f, Screen::scale());
}

std::optional<Rect> firstOverlap(const ShownText& a, const ShownText& b) {
    // Glyphs that touch, as a number and its unit do, are not yet in each other's way.
    if (areaOf(intersection(grown(a.visible, -slack()), grown(b.visible, -slack()))) <= 0) return std::nullopt;
    for (const Rect& one : a.glyphs) {
        for (const Rect& other : b.glyphs) {
            const Rect both = intersection(intersection(grown(one, -slack()), grown(other, -slack())),
                                           intersection(a.visible, b.visible));
            if (areaOf(both) > 0) return both;
        }
    }
    return std::nullopt;
}

void findOverlaps(const std::vector<ShownText>& texts, const std::vector<Drawn>& drawn,
                  std::vector<TextFault>& faults) {
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            if (!mayOverlap(texts[i], texts[j])) continue;
            const auto overlap = firstOverlap(texts[i], texts[j]);
            if (!overlap || isCovered(*overlap, drawn, texts[i].order, texts[j].order)) continue;
            faults.push_back({"overlaps", texts[j].node(), texts[j].text(),
                              fmt::format("\"{}\" at {}", texts[i].text(), texts[i].node())});
        }
    }
}

/// Whether a graphic is the text's own ground or frame: it holds the whole of its ink, as a button's face holds its
/// label, or is a clip's mask.
bool isGroundOf(const Drawn& over, const ShownText& text) {
    return liesIn(text.ink, over.bounds, slack());
}

/// The greatest side of a mark, such as a red dot, a badge or a small chest, against the size of the text's font. A
/// larger picture is the window's art or an effect around a button, through which the text is judged as before.
constexpr float kMarkSides = 3;

bool isMark(const Drawn& graphic, const ShownText& text) {
    const float most = kMarkSides * text.screenSize;
    return graphic.bounds.width <= most && graphic.bounds.height <= most;
}

/// A button's face, on its node or just under it; an effect that plays around a button lies deeper.
bool isButtonFace(const Drawn& graphic) {
    const Node& node = graphic.item.graphic->node();
    return node.find<Button>() || (node.parent() && node.parent()->find<Button>());
}

/// What a player reads as a thing of its own, of the text's own window, drawn over the text: a mark lies in it wherever
/// it falls in the text's box, on a glyph or between two words ("Luck● Round"); a button's face where it covers a
/// glyph. A text drawn over a mark, as a count over an icon, means to be read there.
bool liesInText(const Drawn& graphic, size_t order, const ShownText& text) {
    if (order < text.order || !hides(graphic) || isGroundOf(graphic, text)) return false;
    const Rect shrunk = grown(graphic.bounds, -slack());
    if (isMark(graphic, text)) return areaOf(intersection(grown(text.visible, -slack()), shrunk)) > 0;
    if (!isButtonFace(graphic)) return false;
    return std::ranges::any_of(text.glyphs, [&](const Rect& glyph) {
        return areaOf(intersection(intersection(grown(glyph, -slack()), shrunk), text.visible)) > 0;
    });
}

/// A red dot over a tab's label, a badge over a number, a chest or a button over a caption. What hides most of the
/// text, and another window or a large picture that lies over it, are judged apart.
void findCovers(const std::vector<ShownText>& texts, const std::vector<Drawn>& drawn, std::vector<TextFault>& faults) {
    for (const ShownText& text : texts) {
        if (text.hidden) continue;
        const Node* own = windowOf(text.label->node());
        for (size_t i = text.order + 1; i < drawn.size(); ++i) {
            if (windowOf(drawn[i].item.graphic->node()) != own || !liesInText(drawn[i], i, text)) continue;
            faults.push_back({"is covered", text.node(), text.text(), "by " + drawn[i].item.graphic->node().path()});
            break;
        }
    }
}

/// A bar shows how far something has come by how much of it is filled: a track, and a fill in it.
struct ShownBar {
    const Node* track = nullptr;
    size_t order = 0;
    Rect bounds;
};

std::vector<ShownBar> shownBars(const std::vector<Drawn>& drawn) {
    std::vector<ShownBar> bars;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const auto* fill = dynamic_cast<const Image*>(drawn[i].item.graphic);
        if (!fill || fill->fillAmount() >= 1 || !hides(drawn[i])) continue;
        const Node* track = fill->node().parent();
        const auto backing = std::ranges::find_if(drawn, [&](const Drawn& other) {
            return &other.item.graphic->node() == track && dynamic_cast<const Image*>(other.item.graphic);
        });
        // Another window or a box of its own that lies over the whole bar is judged apart.
        if (backing != drawn.end() && !isCovered(backing->bounds, drawn, i, drawn.size()))
            bars.push_back({track, i, backing->bounds});
    }
    return bars;
}

bool isPartOf(const Node& node, const Node& whole) {
    for (const Node* above = &node; above; above = above->parent()) {
        if (above == &whole) return true;
    }
    return false;
}

/// A badge or a dot of the bar's own window drawn over a part of it, which the player then cannot read to its end.
/// The bar's own parts, such as the mark of a gain within it, belong there; what is larger than the bar is its ground.
void findCoveredBars(const std::vector<Drawn>& drawn, std::vector<TextFault>& faults) {
    for (const ShownBar& bar : shownBars(drawn)) {
        const Node* own = windowOf(*bar.track);
        const Rect track = grown(bar.bounds, -slack());
        for (size_t i = bar.order + 1; i < drawn.size(); ++i) {
            const Drawn& over = drawn[i];
            const Node& node = over.item.graphic->node();
            if (!hides(over) || windowOf(node) != own || isPartOf(node, *bar.track)) continue;
            if (areaOf(over.bounds) > areaOf(bar.bounds) || areaOf(intersection(track, over.bounds)) <= 0) continue;
            faults.push_back({"is covered", bar.track->path(), "(a bar)", "by " + node.path()});
            break;
        }
    }
}

/// The greatest side of a small picture, such as a lock, a star, an arrow or a red dot, at the design size.
constexpr float kIconSide = 48;

/// A small picture, drawn so that it hides what lies under it.
bool isIcon(const Drawn& drawn) {
    const float most = kIconSide * Screen::scale();
    return dynamic_cast<const Image*>(drawn.item.graphic) && hides(drawn) && drawn.bounds.width <= most &&
           drawn.bounds.height <= most;
}

/// What a tap on the graphic would reach: the nearest node above it, or its own, that takes taps.
const Node* tapTargetOf(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        for (Component* component : above->components()) {
            if (dynamic_cast<TapHandler*>(component)) return above;
        }
    }
    return nullptr;
}

/// The copy of a template that a node is drawn in: the outermost above it, else its top node.
const Node* copyOf(const Node& node) {
    const Node* copy = nullptr;
    const Node* top = &node;
    for (const Node* above = &node; above; above = above->parent()) {
        if (above->name().ends_with("(Clone)")) copy = above;
        top = above;
    }
    return copy ? copy : top;
}

/// Whether two small pictures belong to two controls side by side, neither of which holds the other.
bool ofNeighbours(const Node& one, const Node& other) {
    const Node* oneTarget = tapTargetOf(one);
    const Node* otherTarget = tapTargetOf(other);
    return oneTarget && otherTarget && !isPartOf(*oneTarget, *otherTarget) && !isPartOf(*otherTarget, *oneTarget);
}

bool isRedDot(const Drawn& drawn) {
    const auto* image = dynamic_cast<const Image*>(drawn.item.graphic);
    return image && image->sprite() && image->sprite()->name() == "red_dot";
}

/// Whether the player must tell the two small pictures apart: those of controls side by side, and the red dots of two
/// controls even where one holds the other (a button on a panel), since each calls to a tap of its own. A dot that
/// only marks where more lies, and belongs to no control, may stand on the dot it stands for.
bool readApart(const Drawn& one, const Drawn& other) {
    const Node& oneNode = one.item.graphic->node();
    const Node& otherNode = other.item.graphic->node();
    const Node* oneTarget = tapTargetOf(oneNode);
    const Node* otherTarget = tapTargetOf(otherNode);
    const bool twoControlsDots =
        isRedDot(one) && isRedDot(other) && oneTarget && otherTarget && oneTarget != otherTarget;
    return twoControlsDots || ofNeighbours(oneNode, otherNode);
}

/// A red dot over a neighbouring tab's lock, a star or an arrow, or over another red dot: two small pictures in one
/// window, one over the other, where the player reads neither. Within one control they are meant together, as a
/// check mark over a claimed reward; what a larger panel drawn between them hides is not seen at all.
void findCoveredIcons(const std::vector<Drawn>& drawn, std::vector<TextFault>& faults) {
    for (size_t under = 0; under < drawn.size(); ++under) {
        if (!isIcon(drawn[under])) continue;
        const Node& icon = drawn[under].item.graphic->node();
        const Rect shrunk = grown(drawn[under].bounds, -slack());
        for (size_t over = under + 1; over < drawn.size(); ++over) {
            const Node& mark = drawn[over].item.graphic->node();
            if (!isIcon(drawn[over]) || copyOf(mark) != copyOf(icon) || !readApart(drawn[under], drawn[over])) continue;
            if (areaOf(intersection(shrunk, grown(drawn[over].bounds, -slack()))) <= 0) continue;
            if (isCovered(drawn[under].bounds, drawn, under, over)) break;
            faults.push_back({"is covered", icon.path(), "(an icon)", "by " + mark.path()});
            break;
        }
    }
}

/// The node that holds a group of controls side by side: the nearest above the control with more than one shown
/// child, past the seats that hold one control each.
const Node* groupOf(const Node& control) {
    for (const Node* member = &control; member->parent(); member = member->parent()) {
        const auto shown =
            std::ranges::count_if(member->parent()->children(), [](const Node* child) { return child->activeSelf(); });
        if (shown > 1) return member->parent();
    }
    return nullptr;
}

/// The path of a node below another, by the places of its nodes among their siblings, so that the caption of each copy
/// of one cell reads alike and two texts of one name apart.
std::string pathBelow(const Node& node, const Node& above) {
    std::string path;
    for (const Node* part = &node; part && part != &above && part->parent(); part = part->parent()) {
        const auto siblings = part->parent()->children();
        const auto place = std::ranges::find(siblings, part) - siblings.begin();
        path = fmt::format("{}/{}", place, path);
    }
    return path;
}

/// What kind of control a node is: the types of its components, so that a check box is not read as one of the
/// buttons beside it.
std::string kindOf(const Node& control) {
    std::string kind;
    for (const Component* component : control.components()) kind += component->type().name() + " ";
    return kind;
}

/// A caption names what a tab or a button leads to, in a few words; a count or a line of a list is read apart.
bool isCaption(const std::string& text) {
    constexpr int kMostWords = 4;
    if (std::ranges::none_of(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); })) return false;
    return std::ranges::count(text, ' ') < kMostWords;
}

/// The font size that a label is drawn at, after it has shrunk to fit, at the design size.
float drawnSizeOf(const ShownText& text) {
    return text.label->layout().fontSize * text.screenSize / static_cast<float>(text.label->fontSize());
}

/// Whether a shown lock of its own, a control inside it that covers it whole, stands over a control: its caption is
/// then drawn apart from its group's on purpose, as a closed tab's is.
bool isUnderItsLock(const Node& control) {
    const Ref<UiRect> whole = control.find<UiRect>();
    if (!whole) return false;
    const Rect area = whole->worldBounds();
    const std::function<bool(const Node&)> coveredBelow = [&](const Node& node) {
        for (const Node* child : node.children()) {
            if (!child->activeSelf()) continue;
            const Ref<UiRect> rect = child->find<UiRect>();
            const Rect over = rect ? rect->worldBounds() : Rect{};
            const bool covers = rect && over.x <= area.x + 1 && over.y <= area.y + 1 &&
                                over.xMax() >= area.xMax() - 1 && over.yMax() >= area.yMax() - 1;
            if ((covers && tapTargetOf(*child) == child) || coveredBelow(*child)) return true;
        }
        return false;
    };
    return coveredBelow(control);
}

/// The captions of a row of tabs or buttons in sizes of their own, one shrunk to fit where its neighbours did not,
/// read as of different weight: the same caption of each control of a group shares one size.
void findMixedSizes(const std::vector<ShownText>& texts, std::vector<TextFault>& faults) {
    struct Caption {
        const ShownText* text;
        float size;
    };
    std::map<std::pair<const Node*, std::string>, std::vector<Caption>> groups;
    for (const ShownText& text : texts) {
        const Node* control = tapTargetOf(text.label->node());
        const Node* group = control ? groupOf(*control) : nullptr;
        if (text.hidden || !group || !isCaption(text.text()) || isUnderItsLock(*control)) continue;
        const Node* member = control;
        while (member->parent() != group) member = member->parent();
        const std::string caption = kindOf(*control) + pathBelow(text.label->node(), *member);
        groups[{group, caption}].push_back({&text, drawnSizeOf(text)});
    }
    for (const auto& [where, captions] : groups) {
        if (captions.size() < 2) continue;
        const auto [least, most] = std::ranges::minmax_element(captions, {}, &Caption::size);
        // A pixel apart is the rounding of a fitted size, and does not read as another weight.
        if (most->size - least->size <= slack()) continue;
        faults.push_back(
            {"differs in size from its group", least->text->node(), least->text->text(),
             fmt::format("{:.0f} px against {:.0f} px of \"{}\"", least->size, most->size, most->text->text())});
    }
}

Clip* clipOn(const Node& node) {
    for (Component* component : node.components()) {
        if (auto* clip = dynamic_cast<Clip*>(component); clip && clip->enabled()) return clip;
    }
    return nullptr;
}

/// Whether the clip is the viewport of a view that the player can scroll, which brings what it cuts into view.
bool scrolls(const Node& clipped) {
    for (const Node* above = &clipped; above; above = above->parent()) {
        const auto view = above->find<ScrollView>();
        if (!view || &view->viewport().node() != &clipped) continue;
        const Vec2 content = view->content().size();
        const Vec2 viewport = view->viewport().size();
        return content.x > viewport.x + 1 || content.y > viewport.y + 1;
    }
    return false;
}

void findCuts(const ShownText& text, std::vector<TextFault>& faults) {
    if (text.label->maskable()) {
        for (Node* above = &text.label->node(); above; above = above->parent()) {
            if (!clipOn(*above) || liesIn(text.ink, UiRect::of(*above).worldBounds(), slack()) || scrolls(*above))
                continue;
            faults.push_back({"is cut by its frame", text.node(), text.text(), "at " + above->path()});
            break;
        }
    }
    const Rect screen{0, 0, Screen::size().x, Screen::size().y};
    if (!liesIn(text.visible, screen, slack())) faults.push_back({"leaves the screen", text.node(), text.text(), {}});
    const TextLayout& layout = text.label->layout();
    const TextSettings& settings = text.label->settings();
    if (settings.truncate && layout.size.y > text.label->rect().height() + 1)
        faults.push_back({"is cut short", text.node(), text.text(), "lines are dropped"});
}

float linearOf(uint8_t channel) {
    static const auto table = [] {
        std::array<float, 256> values{};
        for (size_t i = 0; i < values.size(); ++i) {
            const float value = static_cast<float>(i) / 255.0f;
            values[i] = value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
        }
        return values;
    }();
    return table[channel];
}

float luminanceOf(Pixel pixel) {
    return 0.2126f * linearOf(pixel.r) + 0.7152f * linearOf(pixel.g) + 0.0722f * linearOf(pixel.b);
}

float contrastOfLuminances(float one, float other) {
    return (std::max(one, other) + 0.05f) / (std::min(one, other) + 0.05f);
}

/// Whole pixels, from the lower left corner of the screen.
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    PixelBox(const Rect& area, glm::ivec2 within)
        : left(std::max(0, static_cast<int>(std::floor(area.x)))),
          bottom(std::max(0, static_cast<int>(std::floor(area.y)))),
          right(std::min(within.x, static_cast<int>(std::ceil(area.xMax())))),
          top(std::min(within.y, static_cast<int>(std::ceil(area.yMax())))) {}

    int width() const { return std::max(0, right - left); }
    int height() const { return std::max(0, top - bottom); }
};

/// Over a box of pixels: 2 on a glyph, 1 within a pixel of one, 0 beside them.
std::vector<uint8_t> glyphMask(const ShownText& text, const PixelBox& box) {
    std::vector<uint8_t> mask(static_cast<size_t>(box.width()) * static_cast<size_t>(box.height()), 0);
    const auto mark = [&](const Rect& area, uint8_t value) {
        const PixelBox marked(area, {box.right, box.top});
        for (int y = std::max(marked.bottom, box.bottom); y < marked.top; ++y) {
            for (int x = std::max(marked.left, box.left); x < marked.right; ++x) {
                uint8_t& cell = mask[static_cast<size_t>((y - box.bottom) * box.width() + (x - box.left))];
                cell = std::max(cell, value);
            }
        }
    };
    for (const Rect& glyph : text.glyphs) mark(grown(glyph, 1), 1);
    for (const Rect& glyph : text.glyphs) mark(glyph, 2);
    return mask;
}

/// The text's colour against what lies around its glyphs: the ground is the middle of the pixels beside the glyphs,
/// and the ink the pixel of the glyphs that stands out from it most, leaving a few for their edges and stray marks.
std::optional<float> contrastAround(const ShownText& text, const Picture& frame) {
    const float margin = std::max(2.0f, 0.2f * static_cast<float>(text.label->fontSize()) * Screen::scale());
    const PixelBox box(grown(text.visible, margin), frame.size());
    const PixelBox visible(text.visible, frame.size());
    const std::vector<uint8_t> mask = glyphMask(text, box);
    std::vector<float> ground;
    std::vector<float> ink;
    for (int y = box.bottom; y < box.top; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const uint8_t cell = mask[static_cast<size_t>((y - box.bottom) * box.width() + (x - box.left))];
            const float light = luminanceOf(frame.at(x, frame.height() - 1 - y));
            const bool seen = x >= visible.left && x < visible.right && y >= visible.bottom && y < visible.top;
            if (cell == 0) ground.push_back(light);
            if (cell == 2 && seen) ink.push_back(light);
        }
    }
    if (ground.size() < 8 || ink.size() < 4) return std::nullopt;
    std::ranges::nth_element(ground, ground.begin() + static_cast<std::ptrdiff_t>(ground.size() / 2));
    const float middle = ground[ground.size() / 2];
    const auto strongest = static_cast<std::ptrdiff_t>(ink.size() - 1 - ink.size() / 20);
    const auto apart = [middle](float a, float b) {
        return contrastOfLuminances(a, middle) < contrastOfLuminances(b, middle);
    };
    std::ranges::nth_element(ink, ink.begin() + strongest, apart);
    const float shown = ink[static_cast<size_t>(strongest)];
    // An outline is the ground that the glyphs are read on, whatever lies beyond it.
    const TextEffect& outline = text.label->outline();
    const float outlined =
        outline.enabled && outline.color.a >= kHidingAlpha
            ? contrastOfLuminances(
                  shown, luminanceOf(Pixel(outline.color.r * 255, outline.color.g * 255, outline.color.b * 255, 255)))
            : 0;
    return std::max(contrastOfLuminances(middle, shown), outlined);
}

}  // namespace

std::string TextFault::describe() const {
    return fmt::format("{} \"{}\" {}{}{}", node, text, kind, detail.empty() ? "" : ": ", detail);
}

float contrastOf(Pixel a, Pixel b) {
    return contrastOfLuminances(luminanceOf(a), luminanceOf(b));
}

std::vector<TextFault> findTextFaults(const Picture* frame) {
    const std::vector<Drawn> drawn = drawnGraphics();
    const std::vector<ShownText> texts = shownTexts(drawn);
    std::vector<TextFault> faults;
    findOverlaps(texts, drawn, faults);
    findCovers(texts, drawn, faults);
    findCoveredBars(drawn, faults);
    findCoveredIcons(drawn, faults);
    findMixedSizes(texts, faults);
    const bool framed = frame && frame->size() == glm::ivec2(Screen::size());
    for (const ShownText& text : texts) {
        if (text.hidden && !text.readThroughShade) continue;
        if (!text.hidden) findCuts(text, faults);
        if (!text.hidden && text.screenSize < kLeastTextSize)
            faults.push_back({"is too small", text.node(), text.text(), fmt::format("{:.1f} px", text.screenSize)});
        // A text that a scrolling list or the screen's edge mostly cuts is read once it is scrolled in.
        const Rect screen{0, 0, Screen::size().x, Screen::size().y};
        if (!framed || areaOf(intersection(text.visible, screen)) < 0.5f * areaOf(text.ink)) continue;
        const auto contrast = contrastAround(text, *frame);
        if (contrast && *contrast < kLeastTextContrast)
            faults.push_back({"is faint", text.node(), text.text(), fmt::format("contrast {:.1f}", *contrast)});
    }
    return faults;
}

std::optional<Rect> inkOf(const Label& label) {
    const std::vector<Drawn> drawn = drawnGraphics();
    for (size_t order = 0; order < drawn.size(); ++order) {
        if (drawn[order].item.graphic != &label) continue;
        const std::optional<ShownText> shown = shownTextOf(drawn[order], order);
        return shown ? std::optional<Rect>(shown->ink) : std::nullopt;
    }
    return std::nullopt;
}

Rect extentOf(Node& node) {
    Rect drawn = UiRect::of(node).worldBounds();
    const auto widen = [&drawn](const Rect& part) {
        const float x = std::min(drawn.x, part.x);
        drawn = {x, drawn.y, std::max(drawn.xMax(), part.xMax()) - x, drawn.height};
    };
    for (const Ref<Label>& label : node.findAllDown<Label>()) {
        if (const auto ink = inkOf(*label)) widen(*ink);
    }
    for (const Ref<Image>& image : node.findAllDown<Image>()) widen(UiRect::of(image->node()).worldBounds());
    return drawn;
}

float brightestIn(const Picture& frame, const Rect& area, float fromTop, float toTop) {
    float brightest = 0;
    const int top = frame.height() - static_cast<int>(area.yMax());
    const int first = std::max(0, top + static_cast<int>(area.height * fromTop));
    const int last = std::min(frame.height(), top + static_cast<int>(area.height * toTop));
    for (int y = first; y < last; ++y) {
        for (int x = std::max(0, static_cast<int>(area.x)); x < std::min(frame.width(), static_cast<int>(area.xMax()));
             ++x) {
            const Pixel pixel = frame.at(x, y);
            brightest = std::max(brightest, (pixel.r + pixel.g + pixel.b) / 3.0f);
        }
    }
    return brightest;
}

float inkMiddleOf(const Node* node) {
    const Label* label = node ? node->find<Label>().get() : nullptr;
    const std::optional<Rect> ink = label ? inkOf(*label) : std::nullopt;
    return ink ? ink->center().x : -1.0f;
}

}  // namespace legions
