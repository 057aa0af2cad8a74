#include "engine/ui/layout/making_room.h"

#include <algorithm>
#include <cmath>

namespace legions {
namespace {

/// How quickly a label closes on its place: most of the way in a tenth of a second.
constexpr float kEasingPerSecond = 20;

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
        if (rise > room.maxRise || (rise > 0 && room.fits && !room.fits(raised(own, rise)))) {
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
    // The last fraction of a pixel is not worth frames of blur.
    const auto approach = [step](float& value, float target, float close) {
        value = std::abs(target - value) < close ? target : value + (target - value) * step;
    };
    approach(rise_, room.rise, 0.5f);
    approach(alpha_, room.fades ? fadedAlpha : 1, 0.01f);
}

}  // namespace legions
