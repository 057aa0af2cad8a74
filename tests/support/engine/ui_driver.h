#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/object/component.h"
#include "support/engine/missing_texts.h"

namespace legions {

/// Plays the interface as a player would: through the real input and hit test, frame by frame.
///
/// A target is a node's name, or several names separated by '/', each somewhere below the one before:
/// "UI_Mail/Claim". "Cell#2" is the third such node, and "=Some text" the label that shows exactly that. Only active
/// nodes on a shown canvas count; those on the frontmost canvas come first.
///
/// Actions wait for their target, and scroll it into view. What cannot be done throws, which fails the test; the
/// message says what covers the target and what is on the screen.
class UiDriver {
public:
    /// Runs before each frame, given its length; a fixture may pump its server here.
    std::function<void(double seconds)> beforeFrame;
    /// How many frames an action or `waitUntil` waits. However slowly a busy machine draws them, it waits until a
    /// little before the test's own limit (`testDeadline`), and no less.
    int patience = 900;

    static constexpr float frameSeconds = 1.0f / 30;

    void step(int frames = 1);
    /// A wait of ten seconds or more moves in frames of a third of a second, the longest that the engine counts in full
    /// as game time: every timer still fires and every push comes in its turn, in the frame that crosses its time,
    /// while the wait costs a tenth of the frames. Its last two seconds run at the usual pace, so that what it set
    /// going comes to rest as it would have.
    void wait(float seconds);
    /// Frames as long as `Time::longestStep`, as the bulk of a long wait runs: for what only needs game time to pass.
    void stepLong(int frames = 1);
    void waitUntil(const std::function<bool()>& condition, std::string_view what = "the condition");
    Node& waitFor(std::string_view target);
    void waitUntilGone(std::string_view target);
    /// Waits for a visible text that contains this.
    void waitForText(std::string_view part);
    /// Waits as `waitUntil` does, and gives each key that one of the frames on the way showed without its text: for a
    /// text filled only a frame or a tween after its window came.
    std::vector<MissingText> missingTextsUntil(const std::function<bool()>& condition, std::string_view what);

    /// Null when it is not there.
    Node* find(std::string_view target) const;
    std::vector<Node*> findAll(std::string_view target) const;
    bool isShown(std::string_view target) const { return find(target) != nullptr; }
    /// Whether a tap would reach it now, without scrolling.
    bool canTap(std::string_view target) const;

    void tap(std::string_view target);
    void tap(Node& target);
    /// Taps the label that shows exactly this text.
    void tapText(std::string_view text);
    void tapAt(Vec2 screenPoint);
    void hold(std::string_view target, float seconds);
    /// Drags by a distance in design units, y up, and comes to rest before it lets go.
    void drag(std::string_view target, Vec2 distance);
    void dragOnto(std::string_view target, std::string_view destination);
    void dragBetween(Vec2 fromScreenPoint, Vec2 toScreenPoint);
    /// Replaces the text of the field at or under the target, and ends the editing.
    void type(std::string_view target, const std::string& text);
    void press(Key key);
    void pressBack() { press(Key::Escape); }

    /// The texts that are neither transparent nor clipped away, back to front, without their tags.
    std::vector<std::string> visibleTexts() const;
    std::vector<std::string> visibleTexts(Node& under) const;
    bool showsText(std::string_view part) const;
    /// The visible texts at and under the target, joined by spaces.
    std::string textOf(std::string_view target);

    /// Each shown canvas from the front, with its controls and texts.
    std::string describeScreen() const;
    /// Needs drawing to be on.
    void savePicture(const std::filesystem::path& file);

private:
    void runFrame(double seconds);
    Vec2 waitForTapPoint(const std::function<std::vector<Node*>()>& candidates, std::string_view what);
    Vec2 waitForTapPoint(std::string_view target);
    bool stepUntil(const std::function<bool()>& condition);
};

}  // namespace legions
