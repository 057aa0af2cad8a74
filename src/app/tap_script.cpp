/*
 * Parses a script into steps and plays them through the engine's input, with at most one step
 * completed a frame. A step is tried again each frame until it is done or the patience runs out.
 * Patience is measured in real time and pauses in game time, so a game whose clock stands still
 * cannot hold the script for good. Errors name the step's line.
 */
#include "app/tap_script.h"

#include <algorithm>
#include <map>

#include "base/failure.h"
#include "base/system/files.h"
#include "base/text/strings.h"
#include "engine/input/input.h"
#include "engine/runtime/time.h"
#include "engine/ui/screen_query.h"

namespace legions {
namespace {

using Kind = TapScript::Step::Kind;

/// Frames for a tap to be delivered and answered before the next step looks at the screen.
constexpr int kFramesAfterInput = 2;

const std::map<std::string, Kind, std::less<>> kKinds = {
    {"tap", Kind::Tap}, {"wait", Kind::Wait}, {"text", Kind::Text}, {"back", Kind::Back}, {"pause", Kind::Pause}};

TapScript::Step parseStep(std::string_view line, int number) {
    const size_t gap = line.find_first_of(" \t");
    const std::string_view word = line.substr(0, gap);
    // A word that stands alone has no gap, and `substr` would throw if it were given that
    // position.
    const std::string argument(gap == line.npos ? "" : trim(line.substr(gap)));
    const auto kind = kKinds.find(word);
    if (kind == kKinds.end()) fail("Line {} of the tap script: \"{}\" is no step.", number, word);
    TapScript::Step step{.kind = kind->second, .argument = argument, .line = number};
    // Catches both mistakes at once: "back now" compares true with false, and a bare "tap"
    // compares false with true. Equal sides mean that the step is well formed.
    if ((step.kind == Kind::Back) != argument.empty()) {
        fail("Line {} of the tap script: \"{}\" {}.", number, word,
             step.kind == Kind::Back ? "takes nothing" : "needs what it is about");
    }
    if (step.kind == Kind::Pause) {
        const auto seconds = parseDouble(argument);
        // A pause of 0 is allowed and is done at its first try.
        if (!seconds || *seconds < 0)
            fail("Line {} of the tap script: \"{}\" is no number of seconds.", number, argument);
        step.seconds = *seconds;
    }
    return step;
}

/// A comment begins with a '#' at the start of a line or after a space; "Cell#2" names the third cell.
std::string_view withoutComment(std::string_view line) {
    // Looks on after a '#' within a word: "tap Cell#2 # third" keeps "tap Cell#2 ", whose trailing
    // space the caller trims.
    for (size_t mark = line.find('#'); mark != line.npos; mark = line.find('#', mark + 1)) {
        if (mark == 0 || line[mark - 1] == ' ' || line[mark - 1] == '\t') return line.substr(0, mark);
    }
    return line;
}

bool showsText(std::string_view part) {
    return std::ranges::any_of(textsOnScreen(nullptr),
                               [&](const std::string& text) { return text.find(part) != text.npos; });
}

std::string describe(const TapScript::Step& step) {
    const auto kind = std::ranges::find_if(kKinds, [&](const auto& entry) { return entry.second == step.kind; });
    return fmt::format("line {}, \"{} {}\"", step.line, kind->first, step.argument);
}

}  // namespace

TapScript TapScript::parse(std::string_view text) {
    TapScript script;
    int number = 0;
    for (const std::string& line : split(text, '\n')) {
        // Counts blank and comment lines too, so that the numbers in error messages match the
        // file.
        ++number;
        const std::string_view step = trim(withoutComment(line));
        if (!step.empty()) script.steps_.push_back(parseStep(step, number));
    }
    return script;
}

TapScript TapScript::read(const std::filesystem::path& file) {
    const auto text = readFile(file);
    if (!text) fail("Cannot read the tap script {}.", file.string());
    return parse(*text);
}

void TapScript::beforeFrame() {
    if (isFinished()) return;
    // After an input that sets 2, the next two calls only count down, and the third tries the
    // following step.
    if (framesToWait_ > 0) {
        --framesToWait_;
        return;
    }
    // Both clocks start at the step's first try, so the frames spent waiting after an input count
    // neither towards its patience nor towards its pause.
    if (stepBegan_ < 0) {
        stepBegan_ = Time::realNow();
        pauseBegan_ = Time::now();
    }
    const Step& step = steps_[next_];
    if (tryStep(step)) {
        ++next_;
        stepBegan_ = -1;
        return;
    }
    // Pauses are bounded as well: with a patience of 120, a pause of 200 passes only if game time
    // runs faster than real time.
    if (Time::realNow() - stepBegan_ > patience) {
        // Searched again just for the message, so that a tap whose target was found but could not
        // be tapped tells the reason for the first match.
        const std::vector<Node*> targets = step.kind == Kind::Tap ? findOnScreen(step.argument) : std::vector<Node*>{};
        fail("The tap script waited in vain at {}{}.\n{}", describe(step),
             targets.empty() ? "" : ": " + whyNotTappable(*targets.front()), describeCanvases());
    }
}

void TapScript::cutShort(std::string_view why) const {
    if (isFinished()) return;
    fail("The tap script was cut short at {}: {} before it was done.\n{}", describe(steps_[next_]), why,
         describeCanvases());
}

bool TapScript::tryStep(const Step& step) {
    switch (step.kind) {
        case Kind::Tap:
            // Takes the first match that has a tap point; matches without one are passed over. If
            // none has one, the step is tried again next frame.
            for (Node* target : findOnScreen(step.argument)) {
                if (const auto point = tapPointOf(*target)) {
                    // Within one frame, as a quick finger does, so that a target that is still sliding in is not
                    // missed.
                    Input::feedPress(*point);
                    Input::feedRelease(*point);
                    framesToWait_ = kFramesAfterInput;
                    return true;
                }
            }
            return false;
        // Being found is enough here; unlike a tap, this asks for no tap point.
        case Kind::Wait: return !findOnScreen(step.argument).empty();
        case Kind::Text: return showsText(step.argument);
        case Kind::Back:
            Input::feedKey(Key::Escape);
            framesToWait_ = kFramesAfterInput;
            return true;
        // In the game's time, which is what the game waits by, also when a busy machine draws slowly.
        case Kind::Pause: return Time::now() - pauseBegan_ >= step.seconds;
    }
    return false;
}

}  // namespace legions
