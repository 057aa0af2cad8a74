#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/math/rect.h"

namespace legions {

/// How labels that float over a scene make room for each other.
struct RoomForLabels {
    /// How far a label may rise above its place, in screen pixels.
    float maxRise = 0;
    /// The least space between two labels, in screen pixels.
    float gap = 0;
    /// Whether a label may stand in a place it has risen to; none for anywhere.
    std::function<bool(const Rect&)> fits;
};

/// What one label does to stay clear of those nearer than it.
struct LabelRoom {
    float rise = 0;
    /// It could not rise clear, and fades to let the nearer ones be read.
    bool fades = false;
};

/// Taken nearest first: each label that would cover one placed before it rises just above it, as often as needed; one
/// that would have to rise further than `maxRise`, or to where it does not fit, stays where it is and fades.
/// Rectangles are on the screen, y up.
std::vector<LabelRoom> makeRoom(std::span<const Rect> nearestFirst, const RoomForLabels& room);

/// A label's rise and opacity, following its `LabelRoom` smoothly from frame to frame, so that labels that pass each
/// other glide instead of jumping.
class EasedRoom {
public:
    /// The opacity of a label that fades.
    static constexpr float fadedAlpha = 0.2f;

    void follow(const LabelRoom& room, float seconds);
    float rise() const { return rise_; }
    float alpha() const { return alpha_; }

private:
    float rise_ = 0;
    float alpha_ = 1;
};

}  // namespace legions
