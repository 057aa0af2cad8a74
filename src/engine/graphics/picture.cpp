/*
 * Works on pixels in memory without any GL call: lookup, flipping, premultiplying, halving and the
 * placeholder. Rows count from the top but texture coordinates from the bottom, so the lookup
 * turns the vertical axis round.
 */
#include "engine/graphics/picture.h"

#include <algorithm>

namespace legions {

float Picture::alphaAt(glm::vec2 uv) const {
    const bool inside = uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1;
    // A coordinate that is not a number fails the comparisons as well, and so never reaches the
    // casts below.
    if (!inside || empty()) return 0;
    // A coordinate of exactly 1 would land one past the end: with a width of 64 it gives 64, which
    // is cut to 63.
    const int x = std::min(static_cast<int>(uv.x * static_cast<float>(size_.x)), size_.x - 1);
    const int y = std::min(static_cast<int>((1 - uv.y) * static_cast<float>(size_.y)), size_.y - 1);
    return static_cast<float>(at(x, y).a) / 255;
}

void Picture::flipRows() {
    if (empty()) return;
    // Swaps rows from the outside in; with 5 rows, 0 and 4 then 1 and 3 change places and row 2
    // stays.
    for (int y = 0; y < size_.y / 2; ++y) std::swap_ranges(&at(0, y), &at(0, y) + size_.x, &at(0, size_.y - 1 - y));
}

// Must run once per picture, since a second run would darken translucent pixels again.
void Picture::premultiply() {
    for (Pixel& pixel : pixels_) {
        if (pixel.a == 255) continue;
        const auto scaled = [alpha = pixel.a](int value) {
            // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where
            // plain division would give 100.
            return static_cast<std::uint8_t>((value * alpha + 127) / 255);
        };
        pixel.r = scaled(pixel.r);
        pixel.g = scaled(pixel.g);
        pixel.b = scaled(pixel.b);
    }
}

Picture Picture::halved() const {
    // The division drops an odd last column or row: 5 x 3 becomes 2 x 1.
    Picture half(size_ / 2);
    for (int y = 0; y < half.height(); ++y) {
        const Pixel* upper = &at(0, 2 * y);
        const Pixel* lower = &at(0, 2 * y + 1);
        Pixel* out = &half.at(0, y);
        for (int x = 0; x < half.width(); ++x, upper += 2, lower += 2, ++out) {
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                // Adding 2 rounds the mean: 1, 1, 2, 2 gives 8 / 4 = 2. Each channel is averaged
                // by itself, so the colour of a transparent pixel counts in full unless the
                // picture was premultiplied before.
                return static_cast<std::uint8_t>(
                    (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel + 2) / 4);
            };
            *out = Pixel(mean(&Pixel::x), mean(&Pixel::y), mean(&Pixel::z), mean(&Pixel::w));
        }
    }
    return half;
}

Picture placeholderPicture() {
    constexpr int side = 64;
    constexpr int square = 16;
    Picture picture({side, side}, Pixel(255, 0, 255, 255));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The pixel (16, 0) has the sum 1 and is dark; (16, 16) has the sum 2 and keeps the
            // fill.
            if ((x / square + y / square) % 2 != 0) picture.at(x, y) = Pixel(32, 32, 32, 255);
        }
    }
    return picture;
}

}  // namespace legions
