/*
 * A Tween is a weak handle: its setters go through with(), which changes the TweenTrack behind it
 * only while that track exists and is not killed. launch() sets a track going, and later seek()
 * calls begin() once and show() for each step. ValueTrack reads its start from the getter at
 * begin() and hands blended channels to the setter. What begin() reads, such as relative, must be
 * set before the tween starts or is reversed.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_track.h"

namespace legions {
namespace {

class ValueTrack final : public TweenTrack {
public:
    ValueTrack(std::function<TweenValue()> get, std::function<void(const TweenValue&)> set, TweenValue to)
        : get_(std::move(get)), set_(std::move(set)), to_(to) {}

    // Reads the start at once; the begin() that seek() calls later then finds from_ set and
    // returns. A tween from 3 to 10 jumps to 10 and moves back to 3.
    void reverse() override {
        begin();
        std::swap(*from_, to_);
        showStart();
    }

private:
    void begin() override {
        if (from_) return;
        from_ = get_();
        // Runs once, as from_ is set by then: a start of 3 with an offset of 10 makes to_ 13.
        if (relative) to_ += *from_;
    }

    void show(double share, int lap) override {
        // The end is passed as to_ itself, since from + (to - from) can be off by a rounding
        // error. From 0 to 10, share 0.5 in lap 2 gives 25.
        set_(share == 1 && lap == 0 ? to_ : *from_ + (to_ - *from_) * (share + lap));
    }

    std::function<TweenValue()> get_;
    std::function<void(const TweenValue&)> set_;
    std::optional<TweenValue> from_;
    TweenValue to_;
};

class EmptyTrack final : public TweenTrack {
    void show(double, int) override {}
};

}  // namespace

Tween tweenChannels(const Owner& target, std::function<TweenValue()> get, std::function<void(const TweenValue&)> set,
                    TweenValue to, float seconds) {
    return launch(std::make_shared<ValueTrack>(std::move(get), std::move(set), to), target, seconds);
}

Tween callLater(const Owner& owner, float seconds, std::function<void()> callback) {
    return launch(std::make_shared<EmptyTrack>(), owner, seconds).onComplete(std::move(callback));
}

template <class Change>
Tween Tween::with(Change change) const {
    // The lock keeps the track alive while the change runs its callbacks.
    if (const auto track = track_.lock(); track && !track->killed) change(*track);
    return *this;
}

Tween Tween::ease(Ease ease) const {
    return with([&](TweenTrack& track) { track.ease = ease; });
}

Tween Tween::ease(Curve curve) const {
    return with([&](TweenTrack& track) {
        // A curve without keys is ignored. One that is set wins over the ease in showAt().
        if (!curve.keys.empty()) track.curve = std::move(curve);
    });
}

Tween Tween::delay(float seconds) const {
    return with([&](TweenTrack& track) { track.delay = seconds; });
}

Tween Tween::realTime(bool on) const {
    return with([&](TweenTrack& track) { track.realTime = on; });
}

Tween Tween::loops(int count, LoopType type) const {
    return with([&](TweenTrack& track) {
        track.loops = count == 0 ? 1 : count;
        track.loopType = type;
    });
}

Tween Tween::relative() const {
    return with([](TweenTrack& track) { track.relative = true; });
}

Tween Tween::reversed() const {
    return with([](TweenTrack& track) { track.reverse(); });
}

Tween Tween::ownedBy(const Owner& owner) const {
    return with([&](TweenTrack&) { owner.own(track_.lock()); });
}

Tween Tween::keepAlive() const {
    return with([](TweenTrack& track) { track.keepAlive = true; });
}

Tween Tween::onStart(std::function<void()> callback) const {
    return with([&](TweenTrack& track) { track.onStart = std::move(callback); });
}

Tween Tween::onUpdate(std::function<void()> callback) const {
    return with([&](TweenTrack& track) { track.onUpdate = std::move(callback); });
}

Tween Tween::onLoop(std::function<void()> callback) const {
    return with([&](TweenTrack& track) { track.onLoop = std::move(callback); });
}

Tween Tween::onComplete(std::function<void()> callback) const {
    return with([&](TweenTrack& track) { track.onComplete = std::move(callback); });
}

Tween Tween::pause() const {
    return with([](TweenTrack& track) { track.paused = true; });
}

Tween Tween::play() const {
    return with([](TweenTrack& track) { track.paused = false; });
}

Tween Tween::restart() const {
    return with([](TweenTrack& track) { track.rewind(); }).play();
}

void Tween::kill(bool complete) const {
    with([&](TweenTrack& track) {
        // A delay of 1, a duration of 2 and 3 loops seek to 7, with the callbacks due on the way.
        // This comes before cancel(), because a killed track shows nothing and calls nothing back.
        if (complete && track.loops > 0) track.seek(track.delay + track.span());
        track.cancel();
    });
}

bool Tween::isDone() const {
    const auto track = track_.lock();
    // An empty or expired handle counts as done.
    return !track || track->killed || track->completed;
}

bool Tween::isPlaying() const {
    return !isDone() && !track_.lock()->paused;
}

}  // namespace legions
