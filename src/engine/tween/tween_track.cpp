/*
 * Keeps the list of running tracks and moves each one forward once a frame. launch() adds a track,
 * advanceAll() adds the frame time to its elapsed time through seek(), and seek() turns that into
 * a loop and a share, which showAt() eases and passes to show(). Tracks that are over leave the
 * list only after the pass, so indices hold while callbacks launch or kill tweens.
 */
#include "engine/tween/tween_track.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/failure.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/time.h"

namespace legions {
namespace {

// Sums of frame times fall a hair short of the round figure that they stand for.
constexpr double tolerance = 1e-5;

std::vector<std::shared_ptr<TweenTrack>> playing;

// A nested track counts as over, so it leaves the list and is not advanced from here.
bool isOver(const TweenTrack& track) {
    return track.killed || track.nested || (track.completed && !track.keepAlive);
}

void advanceAll() {
    // Those made during this pass begin on the next frame.
    for (size_t i = 0, count = playing.size(); i < count; ++i) {
        // A callback may launch a tween and make the vector reallocate; this reference stays good
        // because it is to the track, not to the list's slot.
        TweenTrack& track = *playing[i];
        if (isOver(track) || track.paused || track.completed) continue;
        const double step = track.realTime ? Time::realDelta() : Time::delta();
        if (!guarded("a tween", [&] { track.seek(track.elapsed + step); })) track.cancel();
    }
    std::erase_if(playing, [](const auto& track) { return isOver(*track); });
}

const FrameHook inFrame(Phase::Tweens, advanceAll);
// The list is emptied before its old tracks are destroyed, so a destructor that reaches it finds
// it empty.
const FrameHook atReset(Phase::Reset, [] { std::exchange(playing, {}); }, -100);

}  // namespace

double TweenTrack::span() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops;
}

void TweenTrack::notify(const std::function<void()>& callback) const {
    // Calls a copy, since a callback may replace itself on the track while it runs.
    if (callback && !killed) guarded("a tween's callback", std::function(callback));
}

void TweenTrack::showAt(int loop, double share) {
    if (killed) return;
    // Odd loops run backwards: share 0.25 becomes 0.75. Mirroring before easing makes the way back
    // retrace the way out.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) share = 1 - share;
    const auto narrow = static_cast<float>(share);
    const double eased = curve                  ? curve->evaluate(narrow * curve->length())
                         : ease == Ease::Linear ? share
                                                : applyEase(ease, narrow);
    show(eased, loopType == LoopType::Incremental ? loop : 0);
}

void TweenTrack::seek(double time) {
    elapsed = time;
    const double played = time - delay;
    if (killed || (played < -tolerance && !begun_)) return;
    // The flag is set before onStart, so a nested seek() does not start the track twice. onStart
    // runs before begin(), which therefore reads any start value that the callback has set.
    if (!std::exchange(begun_, true)) {
        notify(onStart);
        if (!killed) begin();
    }
    const bool atEnd = played >= span() - tolerance;
    if (atEnd && completed) return;
    const double laps = duration > 0 ? std::max(played, 0.0) / duration : 0;
    // With a delay of 1, a duration of 2 and 3 loops, time 6 gives 2.5 laps: loops 0 and 1 are
    // finished below, then loop 2 shows share 0.5. At the end the last loop is kept with share 1,
    // where the plain sum would give share 0 of a loop too many.
    const int loop = atEnd ? loops - 1 : static_cast<int>(laps);
    for (; loop_ < loop && !killed; ++loop_) {
        showAt(loop_, 1);
        notify(onLoop);
        if (loopType != LoopType::Yoyo && !killed) showStart();
    }
    loop_ = loop;
    showAt(loop, atEnd ? 1 : laps - loop);
    notify(onUpdate);
    // Set before the last callbacks, so that a restart from onComplete can clear it again and keep
    // the track on the list.
    completed = atEnd;
    if (atEnd) notify(onLoop);
    if (atEnd) notify(onComplete);
}

void TweenTrack::rewind() {
    // begun_ stays true: the start value is kept, and onStart does not run again.
    if (begun_ && !killed) showStart();
    elapsed = 0;
    loop_ = 0;
    completed = false;
}

Tween launch(const std::shared_ptr<TweenTrack>& track, const Owner& target, float seconds) {
    track->target = target.life();
    track->duration = std::max(seconds, 0.0f);
    playing.push_back(track);
    target.own(track);
    return Tween(track);
}

void killTweens(const Owner& target, bool complete) {
    const Life life = target.life();
    // The count is taken first, so tweens launched by an onComplete during this pass are spared.
    for (size_t i = 0, count = playing.size(); i < count; ++i) {
        if (playing[i]->target == life && !isOver(*playing[i])) Tween(playing[i]).kill(complete);
    }
}

bool isTweening(const Owner& target) {
    return std::ranges::any_of(playing, [&](const auto& track) {
        return track->target == target.life() && !isOver(*track) && !track->completed;
    });
}

}  // namespace legions
