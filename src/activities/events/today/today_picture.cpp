/*
 * Shrinks a picture by whichever side sticks out.
 */
#include "activities/events/today/today_picture.h"

namespace legions {

Vec2 SetZoomPicture(Vec2 picture, Vec2 box) {
    const float w = picture.x, h = picture.y;
    if (w > box.x && h <= box.y) return {box.x, h * box.x / w};
    if (w <= box.x && h > box.y) return {w * box.y / h, box.y};
    if (w <= box.x && h <= box.y) return picture;
    // Both sides stick out: 400x300 in 200x100 would be 150 high, so height decides, giving
    // 133x100.
    const float height = h * box.x / w;
    if (height > box.y) return {w * box.y / h, box.y};
    return {box.x, height};
}

}  // namespace legions
