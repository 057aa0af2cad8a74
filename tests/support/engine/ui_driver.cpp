/*
 * Turns requests such as a tap or a drag on a named target into input events and engine frames. An
 * action looks its target up on the screen, runs frames until some point of it can be tapped,
 * feeds the events at that point and runs further frames for the engine to take them in. The waits
 * share one loop, `stepUntil`, and frames pass through `runFrame`, which gives `beforeFrame` its
 * turn first. Lookups are repeated while a wait runs, since a frame may move or remove a node. A
 * wait that runs out fails with a description of the screen.
 */
#include "support/engine/ui_driver.h"

#include <algorithm>
#include <set>

#include "base/failure.h"
#include "base/math/rounding.h"
#include "base/system/files.h"
#include "base/text/strings.h"
#include "engine/graphics/frame.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/time.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/screen.h"
#include "engine/ui/screen_query.h"
#include "support/base/test_deadline.h"

namespace legions {
namespace {

/// How many usual frames a long frame of a wait stands for: `Time::longestStep`, the longest frame that counts as game
/// time in full.
constexpr int kFramesInALongOne = 10;
/// A wait shorter than this runs at the usual pace throughout: timers that start again from the frame in which they
/// fired fire as often as they would.
constexpr float kLongWaitSeconds = 10;
/// The end of a long wait that runs at the usual pace: two seconds, longer than any fade or slide of a window.
constexpr int kSteadyFrames = 60;

/// Scrolls as the player could: only views that are switched on, along the axes they allow.
void scrollIntoView(Node& target) {
    // Goes on to the root instead of stopping at the first view, as a scroll view may itself lie
    // inside another that has to move too.
    for (Node* above = target.parent(); above; above = above->parent()) {
        auto* view = above->find<ScrollView>().get();
        if (view && view->enabled()) view->reveal(UiRect::of(target));
    }
}

}  // namespace

void UiDriver::step(int frames) {
    for (int i = 0; i < frames; ++i) runFrame(frameSeconds);
}

void UiDriver::wait(float seconds) {
    const int frames = ceilToInt(seconds / frameSeconds);
    // The division rounds down and the remainder runs at the usual pace: 10.5 seconds are 315
    // frames, of which (315 - 60) / 10 = 25 become long ones and 315 - 250 = 65 stay usual.
    const int longFrames = seconds < kLongWaitSeconds ? 0 : (frames - kSteadyFrames) / kFramesInALongOne;
    stepLong(longFrames);
    step(frames - longFrames * kFramesInALongOne);
}

void UiDriver::stepLong(int frames) {
    for (int i = 0; i < frames; ++i) runFrame(Time::longestStep);
}

void UiDriver::waitUntil(const std::function<bool()>& condition, std::string_view what) {
    if (!stepUntil(condition)) fail("Waited in vain for {}.\n{}", what, describeScreen());
}

Node& UiDriver::waitFor(std::string_view target) {
    waitUntil([&] { return isShown(target); }, fmt::format("\"{}\"", target));
    // No frame runs between the last check of the wait and this lookup, so the node is still
    // there.
    return *find(target);
}

void UiDriver::waitUntilGone(std::string_view target) {
    waitUntil([&] { return !isShown(target); }, fmt::format("\"{}\" to go", target));
}

void UiDriver::waitForText(std::string_view part) {
    waitUntil([&] { return showsText(part); }, fmt::format("the text \"{}\"", part));
}

std::vector<MissingText> UiDriver::missingTextsUntil(const std::function<bool()>& condition, std::string_view what) {
    std::set<MissingText> seen;
    waitUntil(
        [&] {
            // Collected before the condition is asked, so that the frame that ends the wait counts
            // too. The set drops keys that several frames showed.
            std::ranges::copy(missingTextsOnScreen(), std::inserter(seen, seen.end()));
            return condition();
        },
        what);
    return {seen.begin(), seen.end()};
}

Node* UiDriver::find(std::string_view target) const {
    const auto nodes = findOnScreen(target);
    return nodes.empty() ? nullptr : nodes.front();
}

std::vector<Node*> UiDriver::findAll(std::string_view target) const {
    return findOnScreen(target);
}

bool UiDriver::canTap(std::string_view target) const {
    return std::ranges::any_of(findOnScreen(target), [](Node* node) { return tapPointOf(*node).has_value(); });
}

void UiDriver::tap(std::string_view target) {
    tapAt(waitForTapPoint(target));
}

void UiDriver::tap(Node& target) {
    const Ref<Node> node(&target);
    // Asked again before each frame of the wait: a node that has gone or been switched off gives
    // an empty list, which is waited on and in the end reported as not shown. The name is copied
    // for that message.
    const auto candidates = [&] {
        return node && node->activeInTree() ? std::vector{node.get()} : std::vector<Node*>{};
    };
    tapAt(waitForTapPoint(candidates, std::string(target.name())));
}

void UiDriver::tapText(std::string_view text) {
    tap("=" + std::string(text));
}

void UiDriver::tapAt(Vec2 screenPoint) {
    // Within one frame, so that a target that is still sliding in is not missed.
    Input::feedPress(screenPoint);
    Input::feedRelease(screenPoint);
    step(2);
}

void UiDriver::hold(std::string_view target, float seconds) {
    const Vec2 point = waitForTapPoint(target);
    // The point is fixed from here on: the release comes where the press was, even if the target
    // moves meanwhile.
    Input::feedPress(point);
    wait(seconds);
    Input::feedRelease(point);
    step();
}

void UiDriver::drag(std::string_view target, Vec2 distance) {
    const Vec2 from = waitForTapPoint(target);
    // The scale turns design units into screen pixels: at a scale of 2, a distance of 50 becomes
    // 100 pixels.
    dragBetween(from, from + distance * Screen::scale());
}

void UiDriver::dragOnto(std::string_view target, std::string_view destination) {
    const Vec2 from = waitForTapPoint(target);
    // The destination only has to be shown. Unlike the source, it is neither scrolled into view
    // nor checked for a point that can be tapped.
    const UiRect& goal = UiRect::of(waitFor(destination));
    dragBetween(from, goal.localToScreen(goal.rect().center()));
}

void UiDriver::dragBetween(Vec2 fromScreenPoint, Vec2 toScreenPoint) {
    constexpr int moves = 10;
    constexpr int restingFrames = 20;
    Input::feedPress(fromScreenPoint);
    for (int i = 1; i <= moves; ++i) {
        step();
        // A frame runs before each move, so the press and the moves arrive in separate frames.
        // From x = 100 to 200 the third move is at 130, and the tenth is exactly at the end. The
        // cast keeps i / moves from being an integer division, which would give 0 until the last
        // move.
        Input::feedMove(glm::mix(fromScreenPoint, toScreenPoint, static_cast<float>(i) / moves));
    }
    step(restingFrames);
    Input::feedRelease(toScreenPoint);
    step();
}

void UiDriver::type(std::string_view target, const std::string& text) {
    auto* field = waitFor(target).findDown<TextField>().get();
    if (!field) fail("\"{}\" has no text field.", target);
    tap(field->node());
    if (!field->isFocused()) fail("The text field \"{}\" does not take the keyboard.", target);
    // Selecting everything first makes the fed text replace the old one; without it, the old text
    // could remain beside the new.
    Input::feedKey(Key::SelectAll);
    Input::feedText(text);
    press(Key::Tab);
}

void UiDriver::press(Key key) {
    Input::feedKey(key);
    step(2);
}

std::vector<std::string> UiDriver::visibleTexts() const {
    return textsOnScreen(nullptr);
}

std::vector<std::string> UiDriver::visibleTexts(Node& under) const {
    return textsOnScreen(&under);
}

bool UiDriver::showsText(std::string_view part) const {
    // A key shown without its text holds the words sought only by mistake.
    return std::ranges::any_of(visibleTexts(), [&](const std::string& text) {
        return text.find(part) != text.npos && !isKeyWithoutText(text);
    });
}

std::string UiDriver::textOf(std::string_view target) {
    return join(visibleTexts(waitFor(target)), " ");
}

std::string UiDriver::describeScreen() const {
    return describeCanvases();
}

void UiDriver::savePicture(const std::filesystem::path& file) {
    // Brings the layout up to date with changes made since the last frame, so that the picture
    // shows them.
    Layout::flush();
    const auto png = encodePng(captureScreen());
    writeFile(file, std::string(png.begin(), png.end()));
}

Vec2 UiDriver::waitForTapPoint(const std::function<std::vector<Node*>()>& candidates, std::string_view what) {
    std::optional<Vec2> point;
    const bool found = stepUntil([&] {
        const auto nodes = candidates();
        for (Node* node : nodes) {
            if ((point = tapPointOf(*node))) return true;
        }
        // Only the first candidate is scrolled to, so that several matches do not pull the views
        // in different directions.
        if (!nodes.empty()) scrollIntoView(*nodes.front());
        return false;
    });
    if (found) return *point;
    // Looked up afresh, because the nodes seen by the last check are not kept.
    const auto nodes = candidates();
    fail("Cannot tap \"{}\": {}.\n{}", what, nodes.empty() ? "it is not shown" : whyNotTappable(*nodes.front()),
         describeScreen());
}

Vec2 UiDriver::waitForTapPoint(std::string_view target) {
    return waitForTapPoint([&] { return findOnScreen(target); }, target);
}

void UiDriver::runFrame(double seconds) {
    if (beforeFrame) beforeFrame(seconds);
    Engine::frame(seconds);
}

bool UiDriver::stepUntil(const std::function<bool()>& condition) {
    const auto deadline = testDeadline::toGiveUp();
    for (int frame = 0; !condition(); ++frame) {
        // The condition is asked before each step, so one that already holds costs no frame, and a
        // patience of 900 allows 900 steps and a last check after them.
        if (frame == patience || testDeadline::Clock::now() > deadline) return false;
        step();
    }
    return true;
}

}  // namespace legions
