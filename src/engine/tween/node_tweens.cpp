/*
 * Builds tweens that move, scale, turn or shake a node, each from a function that reads the start
 * and one that shows a value. Plain vectors and angles run from the current value to a given end;
 * turns and shakes instead tween a share from 0 to 1 and add an offset to the remembered start.
 * The functions hold the node by reference, so they must not be called after it is gone.
 */
#include "base/math/random.h"
#include "engine/object/node.h"
#include "engine/tween/tween.h"

namespace legions {
namespace {

using Getter = Vec3 (Node::*)() const;
using Setter = void (Node::*)(Vec3);

Tween tweenVector(Node& node, Getter get, Setter set, Vec3 to, float seconds) {
    return tween(
        node, [&node, get] { return (node.*get)(); }, [&node, set](Vec3 value) { (node.*set)(value); }, to, seconds);
}

// The start is restated as the angles nearest the end, so that the plain way between them is the short one.
Tween tweenAngles(Node& node, Getter get, Setter set, Vec3 to, float seconds) {
    // The modulo brings the difference into -180 up to 180 on each axis. Going from 350 to 10, 520
    // becomes 160 and then -20, so the start is -10 and the turn covers 20 degrees instead of 340.
    const auto start = [&node, get, to] { return to + glm::mod((node.*get)() - to + 180.0f, 360.0f) - 180.0f; };
    return tween(node, start, [&node, set](Vec3 value) { (node.*set)(value); }, to, seconds);
}

/// Tweens a share from 0 to 1, and hands it to `show` with the vector that `get` gave at the start.
template <class Show>
Tween tweenFromStart(Node& node, Getter get, float seconds, Show show) {
    // Shared, because one function writes the start and the other reads it; separate copies would
    // leave the reader at its own stale value.
    const auto start = std::make_shared<Vec3>();
    const auto readStart = [&node, get, start] {
        *start = (node.*get)();
        return 0.0f;
    };
    return tween(node, readStart, [start, show](float share) { show(*start, share); }, 1, seconds);
}

/// The offsets that a shake passes through, from none to none.
std::vector<Vec3> joltsOf(float seconds, const Shake& shake) {
    Random& random = Random::shared();
    // Half a second at a vibrato of 10 gives 5 steps. At least 2 leave room for one jolt between
    // the still ends, and the cap is applied before the cast so that the float fits an int.
    const int count =
        std::clamp(static_cast<int>(std::min(seconds * static_cast<float>(shake.vibrato), 1e4f)), 2, 10000);
    std::vector<Vec3> jolts(count + 1, Vec3(0));
    float angle = random.range(0.0f, 360.0f);
    for (int i = 1; i < count; ++i) {
        // Each jolt points roughly opposite to the one before; the randomness is how many degrees
        // it may stray.
        angle += 180 + random.range(-shake.randomness, shake.randomness);
        const Vec3 direction = fromEuler({0, random.range(-shake.randomness, shake.randomness), angle}) * Vec3(1, 0, 0);
        // With 5 steps the four jolts have the strengths 1, 0.8, 0.6 and 0.4.
        const float fade = shake.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(count) : 1;
        jolts[i] = direction * shake.strength * fade;
    }
    return jolts;
}

}  // namespace

Tween tweenPosition(Node& node, Vec3 to, float seconds) {
    return tweenVector(node, &Node::position, &Node::setPosition, to, seconds);
}

Tween tweenLocalPosition(Node& node, Vec3 to, float seconds) {
    return tweenVector(node, &Node::localPosition, &Node::setLocalPosition, to, seconds);
}

Tween tweenScale(Node& node, Vec3 to, float seconds) {
    return tweenVector(node, &Node::localScale, &Node::setLocalScale, to, seconds);
}

Tween tweenEuler(Node& node, Vec3 to, float seconds) {
    return tweenAngles(node, &Node::euler, &Node::setEuler, to, seconds);
}

Tween tweenLocalEuler(Node& node, Vec3 to, float seconds) {
    return tweenAngles(node, &Node::localEuler, &Node::setLocalEuler, to, seconds);
}

Tween tweenTurn(Node& node, Vec3 by, float seconds) {
    // Unlike `tweenLocalEuler`, this does not shorten the way: 720 degrees make two full turns.
    return tweenFromStart(node, &Node::localEuler, seconds,
                          [&node, by](Vec3 start, float share) { node.setLocalEuler(start + by * share); });
}

Tween tweenShake(Node& node, float seconds, const Shake& shake) {
    const auto show = [&node, jolts = joltsOf(seconds, shake), snapping = shake.snapping](Vec3 start, float share) {
        const float along = clamp01(share) * static_cast<float>(jolts.size() - 1);
        // At a share of 1 this stays on the last pair of offsets, so `last + 1` is still in range
        // and the mix gives the final zero.
        const size_t last = std::min(static_cast<size_t>(along), jolts.size() - 2);
        const Vec3 offset = glm::mix(jolts[last], jolts[last + 1], along - static_cast<float>(last));
        node.setLocalPosition(start + (snapping ? glm::round(offset) : offset));
    };
    // Linear, so that the jolts follow each other at an even pace.
    return tweenFromStart(node, &Node::localPosition, seconds, show).ease(Ease::Linear);
}

}  // namespace legions
