#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace legions {

/// Plays the game from a file of steps, through the real input, so that a check can take the whole program from its
/// first scene to wherever the steps lead. One step a line; a '#' after a space, or at the start, begins a comment:
///
///     tap TARGET      waits until a tap reaches the target, and taps it
///     wait TARGET     waits until the target is shown
///     text PART       waits until a visible text contains this
///     back            presses the back key
///     pause SECONDS   lets so much of the game's time pass
///
/// A target is named as in `findOnScreen`: "UI_Mail/Claim", "Cell#2", "=Fight". A check waits for what it checks
/// with `wait` and `text`; a `pause` is for what the screen cannot show.
class TapScript {
public:
    struct Step {
        enum class Kind { Tap, Wait, Text, Back, Pause };
        Kind kind;
        std::string argument;
        double seconds = 0;
        int line = 0;
    };

    /// Throws on a line that is no step.
    static TapScript parse(std::string_view text);
    static TapScript read(const std::filesystem::path& file);

    /// Real seconds that one step may wait for its target before the script fails.
    double patience = 120;

    /// Runs before each frame. Throws, describing the screen, when a step has waited in vain.
    void beforeFrame();
    bool isFinished() const { return next_ == steps_.size(); }
    /// When the client ends before the script is done: throws, naming the step that it was at and `why` it ended.
    void cutShort(std::string_view why) const;
    const std::vector<Step>& steps() const { return steps_; }

private:
    /// Whether the step is done; it may feed input.
    bool tryStep(const Step& step);

    std::vector<Step> steps_;
    size_t next_ = 0;
    /// After a tap or a key, the frames that pass before the next step, so that the input has been delivered.
    int framesToWait_ = 0;
    /// When the current step began to wait, in real time; negative before it has.
    double stepBegan_ = -1;
    /// The same in the game's time.
    double pauseBegan_ = 0;
};

}  // namespace legions
