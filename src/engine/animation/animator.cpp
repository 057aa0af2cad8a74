/*
 * Moves every running animator on once a frame, in the animation phase. Entering a state sets its
 * clock and poses the nodes at once; each later step adds time, poses again, calls the events that
 * the step passed and goes on to the next state at the end. An event's call may itself enter
 * another state, so a step watches the entry counter and stops when it changes.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "base/containers/sort.h"
#include "base/failure.h"
#include "base/log.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/time.h"

namespace legions {

LEGIONS_COMPONENT(Animator);

struct AnimatorClock {
    static inline std::vector<Ref<Animator>> running;

    // An event may enable animators, which makes the list grow. The loop therefore goes by index
    // up to the old count, and newcomers wait for the next frame.
    static void advanceAll() {
        for (size_t i = 0, count = running.size(); i < count; ++i) {
            Animator* animator = running[i].get();
            if (!animator || !animator->running()) continue;
            const float step = animator->realTime ? Time::realDelta() : Time::delta();
            guarded("an animation", [&] { animator->advance(step * animator->speed); });
        }
        // Clears `listed_` for an animator that drops out, so that `onEnable` lists it again. One
        // that was disabled and enabled within a frame stays listed, once.
        std::erase_if(running, [](const Ref<Animator>& animator) {
            return !animator || !(animator->listed_ = animator->running());
        });
    }
};

namespace {

// In seconds. Summed frame times can stop just short of a mark: 0.299995 still counts as the end
// of a state 0.3 long.
constexpr double tolerance = 1e-5;

const FrameHook inFrame(Phase::Animation, AnimatorClock::advanceAll);

}  // namespace

void Animator::Track::describe(Fields& f) {
    f.optional("node", node);
    f.required("property", property);
    f.required("keys", keys);
}

void Animator::Cue::describe(Fields& f) {
    f.field("time", time);
    f.required("call", call);
}

void Animator::State::describe(Fields& f) {
    f.required("name", name);
    f.field("next", next);
    f.field("trigger", trigger);
    f.field("length", least);
    f.field("loop", loop);
    f.field("track", tracks);
    f.field("event", cues);
}

float Animator::State::length() const {
    float latest = least;
    for (const Track& track : tracks) latest = std::max(latest, track.keys.length());
    for (const Cue& cue : cues) latest = std::max(latest, cue.time);
    return latest;
}

void Animator::describe(Fields& f) {
    f.field("state", states_);
    f.field("speed", speed);
    f.field("realTime", realTime);
    f.method("playAnimation", &Animator::play);
}

void Animator::onEnable() {
    if (!std::exchange(listed_, true)) AnimatorClock::running.emplace_back(this);
    // `advance` calls events in list order, so they must lie in order of time; equal times keep
    // the template's order.
    for (State& state : states_) stableSort(state.cues, [](const Cue& a, const Cue& b) { return a.time < b.time; });
}

// While the node is still active only the animator was switched off, and it holds its place.
// Otherwise it rewinds to the first state, where -1 lets an event at time 0 fire.
void Animator::onDisable() {
    if (node().activeInTree()) return;
    current_ = 0;
    time_ = 0;
    cuedUpTo_ = -1;
    ++entries_;
}

int Animator::indexOf(std::string_view text, std::string State::* field) const {
    const auto found = std::ranges::find(states_, text, field);
    return found == states_.end() ? -1 : static_cast<int>(found - states_.begin());
}

void Animator::play(std::string_view state, float normalisedTime) {
    const int index = indexOf(state, &State::name);
    if (index < 0) return logError("the animator of {} has no state \"{}\"", node().path(), state);
    enter(index, normalisedTime);
}

void Animator::playDefault() {
    if (!states_.empty()) enter(0, 0);
}

void Animator::setTrigger(std::string_view trigger) {
    const int index = indexOf(trigger, &State::trigger);
    if (index < 0) return logError("the animator of {} has no trigger \"{}\"", node().path(), trigger);
    enter(index, 0);
}

// `current_` must change first, as `length` reads it. Events before the starting time are skipped,
// while one exactly on it still fires: starting at 1, the window opens just below 1.
void Animator::enter(int state, float normalisedTime) {
    current_ = state;
    time_ = normalisedTime * length();
    cuedUpTo_ = time_ - 2 * tolerance;
    ++entries_;
    pose();
}

std::string_view Animator::currentState() const {
    return states_.empty() ? std::string_view() : states_[current_].name;
}

float Animator::length() const {
    return states_.empty() ? 0 : states_[current_].length();
}

float Animator::lengthOf(std::string_view state) const {
    return hasState(state) ? states_[indexOf(state, &State::name)].length() : 0;
}

// A state without length counts as finished at once.
float Animator::normalisedTime() const {
    return length() > 0 ? static_cast<float>((time_ + tolerance) / length()) : 1;
}

void Animator::pose() const {
    const State& state = states_[current_];
    const auto time = static_cast<float>(state.loop && length() > 0 ? std::fmod(time_, length()) : time_ + tolerance);
    for (const Track& track : state.tracks) {
        // A null reference that still has a `life()` is skipped, so its track does not fall back
        // on the animator's own node.
        if (track.node || !track.node.life())
            track.property.set(track.node ? *track.node : node(), track.keys.evaluate(time));
    }
}

void Animator::advance(float seconds) {
    if (states_.empty()) return;
    const State& state = states_[current_];
    const double span = length();
    const bool loops = state.loop && span > 0;
    const double from = cuedUpTo_;
    const unsigned entry = entries_;
    time_ = std::max(time_ + seconds, 0.0);
    cuedUpTo_ = time_ + tolerance;
    // A state that does not loop is posed up to its end and then left alone, so other code can
    // move the nodes again.
    if (loops || from <= span || seconds < 0) pose();
    // Goes through each lap that the step touches, calling events after `from` and up to
    // `cuedUpTo_`, so none fires twice. With a span of 2, an event at 0.5 and a step from 1.9 to
    // 4.6, the laps start at 0, 2 and 4, and it fires for 2.5 and 4.5.
    for (double lap = loops ? std::floor(std::max(from, 0.0) / span) * span : 0; lap <= cuedUpTo_; lap += span) {
        for (const Cue& cue : state.cues) {
            if (entries_ != entry) return;
            if (lap + cue.time > from && lap + cue.time <= cuedUpTo_) cue.call.call();
        }
        if (!loops) break;
    }
    // A looping state with a `next` also moves on, after its first lap.
    if (entries_ == entry && !state.next.empty() && isDone()) play(state.next);
}

}  // namespace legions
