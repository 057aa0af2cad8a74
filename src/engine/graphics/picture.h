#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace legions {

/// Red, green, blue and alpha, 8 bits each.
using Pixel = glm::u8vec4;

/// Pixels in memory: the top row first, alpha not premultiplied.
class Picture {
public:
    Picture() = default;
    explicit Picture(glm::ivec2 size, Pixel fill = Pixel(0))
        : size_(size), pixels_(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), fill) {}

    glm::ivec2 size() const { return size_; }
    int width() const { return size_.x; }
    int height() const { return size_.y; }
    bool empty() const { return pixels_.empty(); }

    Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }
    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }

    /// The opacity, 0 to 1, at a texture coordinate: (0, 0) is the lower left corner. Outside it is 0.
    float alphaAt(glm::vec2 uv) const;

    void flipRows();
    void premultiply();
    /// Half the size, each pixel the mean of four.
    Picture halved() const;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.x) + static_cast<std::size_t>(x);
    }

    glm::ivec2 size_{0};
    std::vector<Pixel> pixels_;
};

/// The chequered picture that stands for one that is missing or corrupt.
Picture placeholderPicture();

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr int maxPictureSide = 4096;

/// Decodes a PNG or JPEG file. Throws `PictureError` for anything else, and for a picture with a side above
/// `maxSide`, which is refused before any memory is taken for it.
Picture decodePicture(std::string_view file, int maxSide = maxPictureSide);

/// Draws an SVG document at a size in pixels, or at its own for a size of zero. Throws `PictureError`.
Picture rasteriseSvg(std::string_view svg, glm::ivec2 size = {});

/// How many pixels vector art of a design size gets: small art twice as many a side, to stay sharp on large screens.
glm::ivec2 pixelSizeOfVectorArt(glm::vec2 designSize);

std::string encodePng(const Picture& picture);

}  // namespace legions
