/*
 * Turns PNG, JPEG and SVG bytes into pictures and pictures into PNG bytes, by way of SDL and
 * SDL_image. decodePicture reads the declared size from the header by itself and calls a decoder
 * only if both sides are within the limit. Decoded and rasterised surfaces both end in toPicture,
 * which brings them to one pixel layout. SDL objects sit in smart pointers, so a thrown
 * PictureError frees them too.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "engine/graphics/picture.h"

namespace legions {
namespace {

using File = std::span<const std::uint8_t>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The size as the header claims it, before any decoding. Unsigned, so that a huge value stays huge
// in the comparison with the limit instead of turning negative.
struct DeclaredSize {
    std::uint32_t width;
    std::uint32_t height;
};

// For up to four bytes: 0, 0, 1, 0 gives 256. Of a longer span only the last four would remain.
std::uint32_t bigEndian(File bytes) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

std::optional<DeclaredSize> pngSize(File file) {
    constexpr std::array<std::uint8_t, 16> start{0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // The length is checked first, which keeps the comparison and both reads inside the file: the
    // width is at 16 and the height ends at 24, just the 16 + 8 bytes asked for.
    if (file.size() < start.size() + 8 || !std::equal(start.begin(), start.end(), file.begin())) return std::nullopt;
    return DeclaredSize{bigEndian(file.subspan(16, 4)), bigEndian(file.subspan(20, 4))};
}

// The three values left out lie within the range but do not start a frame, so their segments hold
// no size.
bool isJpegFrameMarker(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Steps from segment to segment until the first frame header. Gives nothing if the chain of
// markers breaks or the file ends before that.
std::optional<DeclaredSize> jpegSize(File file) {
    if (file.size() < 2 || file[0] != 0xFF || file[1] != 0xD8) return std::nullopt;
    // Nine bytes from the marker cover its length and the size fields up to at + 8, so no read
    // below can pass the end.
    for (std::size_t at = 2; at + 9 <= file.size() && file[at] == 0xFF;) {
        const std::uint8_t marker = file[at + 1];
        if (isJpegFrameMarker(marker)) {
            // A JPEG frame header gives the height before the width, hence the offsets 7 and 5 in
            // this order.
            return DeclaredSize{bigEndian(file.subspan(at + 7, 2)), bigEndian(file.subspan(at + 5, 2))};
        }
        // Markers without a length have no place here, and could lead the decoder to another frame than ours.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) break;
        // The length counts its own two bytes but not the marker's two: a length of 16 moves on by
        // 18. A second 0xFF is mere filling and is passed one byte at a time. Each step is at
        // least 1, so the loop ends.
        at += marker == 0xFF ? 1 : 2 + bigEndian(file.subspan(at + 2, 2));
    }
    return std::nullopt;
}

// Reads the caller's bytes in place, so they must outlive the stream. SDL gives no stream for a
// size of zero.
Stream readFrom(const void* data, std::size_t size) {
    Stream stream(SDL_RWFromConstMem(data, static_cast<int>(size)), SDL_RWclose);
    if (!stream) throw PictureError("the picture is empty");
    return stream;
}

// Takes ownership of the surface, so a loader's result can be passed straight in. Null stands for
// a failed load and is turned into an exception.
Picture toPicture(SDL_Surface* decoded) {
    const Surface source(decoded, SDL_FreeSurface);
    if (!source) throw PictureError(IMG_GetError());
    const Surface rgba(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) throw PictureError(SDL_GetError());
    Picture picture({rgba->w, rgba->h});
    // A surface may pad its rows, so its pitch can differ from width * 4. The formats are equal,
    // and the call just copies the rows closely packed.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      picture.pixels().data(), rgba->w * 4);
    return picture;
}

// Write function for an SDL stream that grows a string. It must return the number of items, not of
// bytes, or SDL takes the write for a failure.
std::size_t appendBytes(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    auto& out = *static_cast<std::string*>(stream->hidden.unknown.data1);
    out.append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

Picture decodePicture(std::string_view bytes, int maxSide) {
    const File file(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    const auto png = pngSize(file);
    const auto size = png ? png : jpegSize(file);
    if (!size) throw PictureError("not a PNG or JPEG picture");
    if (std::max(size->width, size->height) > static_cast<std::uint32_t>(maxSide)) {
        throw PictureError(fmt::format("the picture is too large: {} x {}", size->width, size->height));
    }
    const Stream stream = readFrom(file.data(), file.size());
    // The decoder is the one for the format whose header was measured, so the checked size and the
    // decoded data belong together.
    return toPicture(png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

Picture rasteriseSvg(std::string_view svg, glm::ivec2 size) {
    // Zero passes, as it asks for the drawing's own size.
    if (std::min(size.x, size.y) < 0 || std::max(size.x, size.y) > maxPictureSide) {
        throw PictureError(fmt::format("cannot draw a picture of {} x {}", size.x, size.y));
    }
    const Stream stream = readFrom(svg.data(), svg.size());
    // The loader leaks on a text without a drawing.
    if (!IMG_isSVG(stream.get())) throw PictureError("not an SVG drawing");
    // The test above puts the stream back where it was, so the loader reads from the start.
    return toPicture(IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y));
}

glm::ivec2 pixelSizeOfVectorArt(glm::vec2 designSize) {
    constexpr float largestDoubled = 320;
    // 320 x 200 becomes 640 x 400, but 321 x 200 stays as it is. The conversion to whole pixels
    // drops fractions.
    return designSize * (std::max(designSize.x, designSize.y) <= largestDoubled ? 2.F : 1.F);
}

std::string encodePng(const Picture& picture) {
    // SDL asks for writable pixels, but only reads them.
    auto* pixels = const_cast<Pixel*>(picture.pixels().data());
    // The surface borrows the pixels without copying them, so the picture must outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.width(), picture.height(), 32,
                                                             picture.width() * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string file;
    SDL_RWops sink{};
    sink.write = appendBytes;
    sink.hidden.unknown.data1 = &file;
    // The 0 tells SDL not to close the sink, which lives on the stack and has no close function.
    if (picture.empty() || !surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) {
        throw PictureError(fmt::format("cannot encode the picture: {}", IMG_GetError()));
    }
    return file;
}

}  // namespace legions
