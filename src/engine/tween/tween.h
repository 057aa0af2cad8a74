#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "base/events/owner.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/vectors.h"
#include "engine/tween/ease.h"

namespace legions {

class Node;
class TweenTrack;

enum class LoopType { Restart, Yoyo, Incremental };

/// Refers to a value moving over time. A tween plays by itself from the next tween phase on, also on an inactive
/// node, and dies with its target. Dropping the handle does not stop it; on a finished one all calls do nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenTrack>& track) : track_(track) {}

    /// OutQuad by default; Linear for a sequence.
    Tween ease(Ease ease) const;
    Tween ease(Curve curve) const;
    Tween delay(float seconds) const;
    Tween realTime(bool on = true) const;

    /// -1 is for ever.
    Tween loops(int count, LoopType type = LoopType::Restart) const;

    /// The end value is an offset from the start.
    Tween relative() const;

    /// Jumps to the end value now, and moves back to the present one.
    Tween reversed() const;

    /// It also dies with this owner, as it must when a callback captures something other than the target.
    Tween ownedBy(const Owner& owner) const;

    /// It stays after completing, so that it can be restarted.
    Tween keepAlive() const;

    Tween onStart(std::function<void()> callback) const;
    Tween onUpdate(std::function<void()> callback) const;
    Tween onLoop(std::function<void()> callback) const;
    Tween onComplete(std::function<void()> callback) const;

    Tween pause() const;
    Tween play() const;
    Tween restart() const;

    /// Completing lands on the end value and calls `onComplete`; an endless tween just stops.
    void kill(bool complete = false) const;

    /// Completed or killed. A routine can `co_await` a tween.
    bool isDone() const;
    bool isPlaying() const;
    explicit operator bool() const { return !isDone(); }

protected:
    friend class Sequence;

    template <class Change>
    Tween with(Change change) const;

    std::weak_ptr<TweenTrack> track_;
};

/// Tweens, pauses and callbacks on one time line. Build it in the frame in which it is made.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Owner& target);

    Sequence append(const Tween& tween) const;

    /// Starts together with the last one appended.
    Sequence join(const Tween& tween) const;
    Sequence insert(float at, const Tween& tween) const;
    Sequence prepend(const Tween& tween) const;
    Sequence appendInterval(float seconds) const;
    Sequence prependInterval(float seconds) const;
    Sequence appendCallback(std::function<void()> callback) const;
    Sequence insertCallback(float at, std::function<void()> callback) const;
};

/// Kills every tween and sequence of this target.
void killTweens(const Owner& target, bool complete = false);
bool isTweening(const Owner& target);

/// Calls back after a while, unless the owner ends or the tween is killed first.
Tween callLater(const Owner& owner, float seconds, std::function<void()> callback);

/// Wide enough for any float, and any integer that a player is shown.
using TweenValue = glm::dvec4;

Tween tweenChannels(const Owner& target, std::function<TweenValue()> get, std::function<void(const TweenValue&)> set,
                    TweenValue to, float seconds);

template <class T>
TweenValue toChannels(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return {static_cast<double>(value), 0, 0, 0};
    } else if constexpr (std::is_same_v<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else {
        TweenValue channels(0);
        for (int i = 0; i < T::length(); ++i) channels[i] = value[i];
        return channels;
    }
}

template <class T>
T fromChannels(const TweenValue& channels) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(std::llrint(channels.x));
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(channels.x);
    } else if constexpr (std::is_same_v<T, Color>) {
        const Vec4 floats(channels);
        return {floats.r, floats.g, floats.b, floats.a};
    } else {
        return T(channels);
    }
}

/// Moves a number, vector or colour from what `get` gives when the tween starts.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween tween(const Owner& target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
    return tweenChannels(
        target, [get] { return toChannels<T>(get()); },
        [set](const TweenValue& channels) { set(fromChannels<T>(channels)); }, toChannels(to), seconds);
}

template <class T, class Set>
Tween tweenValue(const Owner& target, T from, std::type_identity_t<T> to, float seconds, Set set) {
    return tween(target, [from] { return from; }, std::move(set), to, seconds);
}

Tween tweenPosition(Node& node, Vec3 to, float seconds);
Tween tweenLocalPosition(Node& node, Vec3 to, float seconds);
Tween tweenScale(Node& node, Vec3 to, float seconds);

/// Each angle takes the shorter way round.
Tween tweenEuler(Node& node, Vec3 to, float seconds);
Tween tweenLocalEuler(Node& node, Vec3 to, float seconds);

/// Turns by these local angles, which may be more than a full circle.
Tween tweenTurn(Node& node, Vec3 by, float seconds);

struct Shake {
    Vec3 strength{1};
    int vibrato = 10;       ///< Jolts a second.
    float randomness = 90;  ///< Degrees by which a jolt may stray from straight back.
    bool snapping = false;  ///< To whole units.
    bool fadeOut = true;
};

/// Shakes the local position, and ends where it began.
Tween tweenShake(Node& node, float seconds, const Shake& shake);

}  // namespace legions
