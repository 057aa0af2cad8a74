/*
 * Answers what a player could see and tap, walking the canvases afresh on each call. Node searches
 * start from shownNodes, which lists nodes from the frontmost canvas back, and findOnScreen
 * narrows that list by one step of the target at a time. Text searches read the canvas items
 * instead, which lets them drop transparent ones. tapPointOf and whyNotTappable share reaches,
 * which judges whether a hit counts for the wanted node.
 */
#include "engine/ui/screen_query.h"

#include <algorithm>

#include "base/text/strings.h"
#include "engine/input/hit_test.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_walk.h"
#include "engine/ui/canvas/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/screen.h"

namespace legions {
namespace {

std::vector<Canvas*> layersFromFront() {
    auto layers = Canvas::layers();
    std::ranges::reverse(layers);
    return layers;
}

// Adds the node itself untested; an inactive child is left out with all that is below it. A child
// canvas that is a layer is skipped because shownNodes walks the layers one by one.
void collectShownNodes(Node& node, std::vector<Node*>& nodes) {
    nodes.push_back(&node);
    for (Node* child : node.children()) {
        const auto* canvas = child->find<Canvas>().get();
        if (child->activeSelf() && (!canvas || (canvas->enabled() && !canvas->isLayer())))
            collectShownNodes(*child, nodes);
    }
}

bool matches(Node& node, std::string_view name) {
    if (!name.starts_with('=')) return node.name() == name || node.name() == std::string(name) + "(Clone)";
    auto* graphic = node.find<Graphic>().get();
    return graphic && graphic->shownText() == name.substr(1);
}

/// Splits a target into names; a text is always the last, and may hold slashes.
std::vector<std::string> stepsOf(std::string_view target) {
    // "Shop/=1/2 off" is cut at the first "/=" into "Shop" and "=1/2 off", so the slash inside the
    // text splits nothing.
    const size_t text = target.starts_with('=') ? 0 : target.find("/=");
    auto steps = splitWords(target.substr(0, text), "/");
    if (text != target.npos) steps.emplace_back(target.substr(target.find('=', text)));
    return steps;
}

std::vector<Node*> narrow(const std::vector<Node*>& nodes, const std::vector<Node*>* scopes, std::string_view step) {
    // The number counts from zero among the matches left after the scope test, over all scopes
    // together: "Cell#2" needs three matches, and fewer give an empty result. In a text step "#"
    // is ordinary text.
    const size_t mark = step.starts_with('=') ? step.npos : step.rfind('#');
    std::vector<Node*> found;
    for (Node* node : nodes) {
        if (!matches(*node, step.substr(0, mark))) continue;
        if (!scopes || std::ranges::any_of(*scopes, [&](Node* scope) { return node->isWithin(*scope); }))
            found.push_back(node);
    }
    if (mark == step.npos) return found;
    const auto index = static_cast<size_t>(parseInteger(step.substr(mark + 1)).value());
    return index < found.size() ? std::vector{found[index]} : std::vector<Node*>{};
}

void collectTexts(Canvas& layer, Node* under, std::vector<TextOnScreen>& texts) {
    std::vector<CanvasItem> items;
    collectCanvasItems(layer, items);
    const Rect screen{0, 0, Screen::size().x, Screen::size().y};
    for (const CanvasItem& item : items) {
        if (item.alpha * item.graphic->alpha() <= 0 || (under && !item.graphic->node().isWithin(*under))) continue;
        // Only on a screen canvas are world units pixels, so only there is an item compared with
        // the screen's rectangle.
        if (layer.root().space() == Canvas::Space::Screen && !reachesInto(item, screen)) continue;
        if (std::string text = item.graphic->shownText(); !text.empty())
            texts.push_back({&item.graphic->node(), std::move(text)});
    }
}

Vec2 screenPointOf(Node& target, Vec2 fraction) {
    const UiRect& rect = UiRect::of(target);
    // Measured from the lower left corner, whatever the pivot: (0.5, 0.15) of a 200 x 100
    // rectangle lies 100 right and 15 up.
    return rect.localToScreen(rect.rect().min() + rect.size() * fraction);
}

bool isOnScreen(Vec2 point) {
    return Rect{0, 0, Screen::size().x, Screen::size().y}.contains(point);
}

/// Whether a cover that the tap lands on hands it on to the target.
bool passesOn(Node& hit, Node& target, Vec2 point) {
    Node* cover = findHandler<TapPassage>(&hit);
    return cover && std::ranges::any_of(handlersOn<TapPassage>(*cover), [&](const Ref<Component>& passage) {
               return dynamic_cast<TapPassage&>(*passage).passesTap(point, target);
           });
}

bool reaches(Node* hit, Node& target, Vec2 point) {
    if (!hit) return false;
    if (passesOn(*hit, target, point)) return true;
    Node* handler = findHandler<TapHandler>(&target);
    // Both answer to the same handler. With a background and a label side by side in a button, a
    // hit on the background counts for the label, which is within the background's parent. In a
    // window that handles taps, a hit in one panel does not count for a label in another.
    if (handler && findHandler<TapHandler>(hit) == handler) {
        // A label inside a button: not merely anything inside a window that closes on a tap.
        return hit->isWithin(target) || target.isWithin(hit->parent() ? *hit->parent() : *hit);
    }
    // A target that handles no taps itself accepts a hit on anything inside it; one that does
    // refuses a hit that belongs to another handler, such as a smaller button within it.
    return handler != &target && hit->isWithin(target);
}

bool isControl(Node* node) {
    return node->find<TapHandler>().get() || node->find<PressHandler>().get();
}

std::vector<Node*> shownNodes() {
    std::vector<Node*> nodes;
    for (Canvas* layer : layersFromFront()) collectShownNodes(layer->node(), nodes);
    return nodes;
}

std::vector<std::string> controlsOf(Canvas& layer) {
    std::vector<Node*> nodes;
    collectShownNodes(layer.node(), nodes);
    std::vector<std::string> names;
    for (Node* node : nodes) {
        if (isControl(node) && std::ranges::count(names, node->name()) == 0) names.push_back(node->name());
    }
    return names;
}

}  // namespace

std::vector<Node*> findOnScreen(std::string_view target) {
    const std::vector<Node*> nodes = shownNodes();
    // Each step filters the full list again, which keeps the front-to-back order. The optional
    // tells the first step, which has no scopes, from a step after an empty result, which must
    // find nothing either.
    std::optional<std::vector<Node*>> found;
    for (const std::string& step : stepsOf(target)) found = narrow(nodes, found ? &*found : nullptr, step);
    return found.value_or(std::vector<Node*>{});
}

std::vector<Node*> controlsOnScreen() {
    std::vector<Node*> nodes = shownNodes();
    std::erase_if(nodes, [](Node* node) { return !isControl(node); });
    return nodes;
}

std::vector<TextOnScreen> shownTexts(Node* under) {
    // A waiting layout could still move items, and collectTexts compares their places with the
    // screen.
    Layout::flush();
    std::vector<TextOnScreen> texts;
    for (Canvas* layer : Canvas::layers()) collectTexts(*layer, under, texts);
    return texts;
}

std::vector<std::string> textsOnScreen(Node* under) {
    std::vector<std::string> texts;
    for (TextOnScreen& shown : shownTexts(under)) texts.push_back(std::move(shown.text));
    return texts;
}

std::optional<Vec2> tapPointOf(Node& target) {
    // The middle comes first, then up to eleven other points, in case something covers part of the
    // node. For a 200 x 100 node the first row is x 100, 30, 170 and 6 at y 50; rows at y 15 and
    // 85 follow.
    for (const float y : {0.5f, 0.15f, 0.85f}) {
        for (const float x : {0.5f, 0.15f, 0.85f, 0.03f}) {
            const Vec2 point = screenPointOf(target, {x, y});
            if (isOnScreen(point) && reaches(hitTest(point), target, point)) return point;
        }
    }
    return std::nullopt;
}

std::string whyNotTappable(Node& target) {
    const Vec2 middle = screenPointOf(target, Vec2(0.5f));
    const Vec2 size = UiRect::of(target).size();
    const std::string what =
        fmt::format("{} ({:.0f} x {:.0f} at {:.0f}, {:.0f})", target.path(), size.x, size.y, middle.x, middle.y);
    if (!isOnScreen(middle)) return what + " is off the screen";
    const auto hits = hitTestAll(middle);
    // If one of the hits would count for the target, the node can take the tap here and the front
    // one is in its way.
    if (std::ranges::any_of(hits, [&](Node* hit) { return reaches(hit, target, middle); })) {
        return fmt::format("{} is covered by {}", what, hits.front()->path());
    }
    return fmt::format("{} is clipped or takes no taps; a tap there hits {}", what,
                       hits.empty() ? "nothing" : hits.front()->path());
}

std::string describeCanvases() {
    std::string description = "On the screen, front to back:";
    for (Canvas* layer : layersFromFront()) {
        std::vector<TextOnScreen> shown;
        collectTexts(*layer, nullptr, shown);
        std::vector<std::string> texts;
        for (TextOnScreen& text : shown) texts.push_back(std::move(text.text));
        const auto controls = controlsOf(*layer);
        if (texts.empty() && controls.empty()) continue;
        description += fmt::format("\n  {} (order {})\n    controls: {}\n    texts: {}", layer->node().path(),
                                   layer->sortingOrder(), join(controls, ", "), join(texts, " | "));
    }
    return description;
}

}  // namespace legions
