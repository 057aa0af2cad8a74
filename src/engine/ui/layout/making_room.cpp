#include "engine/ui/layout/making_room.h"

#include <algorithm>
#include <cmath>

namespace legions {
namespace {

/// How quickly a label closes on its place: most of the way in a fifth of a second.
constexpr float kEasingPerSecond = 10;

bool crowds(const Rect& a, const Rect& b, float gap) {
    return a.x < b.xMax() + gap && b.x < a.xMax() + gap && a.y < b.yMax() + gap && b.y < a.yMax() + gap;
}

Rect raised(const Rect& rect, float rise) {
    return {rect.x, rect.y + rise, rect.width, rect.height};
}

}  // namespace

std::vector<LabelRoom> makeRoom(std::span<const Rect> nearestFirst, const RoomForLabels& room) {
    std::vector<LabelRoom> rooms(nearestFirst.size());
    std::vector<Rect> placed;
    for (size_t i = 0; i < nearestFirst.size(); ++i) {
        const Rect& own = nearestFirst[i];
        float rise = 0;
        // Each rise clears one label for good, so this ends after as many rounds as there are labels placed.
        for (size_t round = 0; round <= placed.size(); ++round) {
            const auto blocker = std::ranges::find_if(
                placed, [&](const Rect& other) { return crowds(raised(own, rise), other, room.gap); });
            if (blocker == placed.end()) break;
            rise = blocker->yMax() + room.gap - own.y;
        }
        if (rise > room.maxRise) {
            rooms[i] = {.rise = 0, .fades = true};
            continue;
        }
        rooms[i].rise = rise;
        placed.push_back(raised(own, rise));
    }
    return rooms;
}

void EasedRoom::follow(const LabelRoom& room, float seconds) {
    const float step = 1 - std::exp(-kEasingPerSecond * std::max(0.0f, seconds));
    rise_ += (room.rise - rise_) * step;
    alpha_ += ((room.fades ? fadedAlpha : 1) - alpha_) * step;
}

}  // namespace legions
