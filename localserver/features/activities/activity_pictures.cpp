// The pictures that the runs of the timed activities name, as the popup of today's activities shows them: a banner
// for each type, drawn here in the type's own colours and written as a PNG.
#include "localserver/features/activities/activity_pictures.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <map>
#include <string_view>

#include "localserver/feature.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

constexpr std::string_view kPictures = "/activity_picture/";
constexpr uint32_t kWidth = 800;
constexpr uint32_t kHeight = 450;

void putBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift & 0xff));
}

void putChunk(std::string& png, std::string_view type, const std::string& data) {
    putBigEndian(png, static_cast<uint32_t>(data.size()));
    const std::string body = std::string(type) + data;
    png += body;
    putBigEndian(png, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

/// Rows of RGB pixels, each led by its filter byte.
std::string pixelsOf(uint32_t seed) {
    const std::array<uint8_t, 3> deep{static_cast<uint8_t>(60 + seed * 37 % 120),
                                      static_cast<uint8_t>(30 + seed * 53 % 90),
                                      static_cast<uint8_t>(40 + seed * 71 % 140)};
    std::string rows;
    rows.reserve((kWidth * 3 + 1) * kHeight);
    for (uint32_t y = 0; y < kHeight; ++y) {
        rows.push_back(0);
        for (uint32_t x = 0; x < kWidth; ++x) {
            const bool band = (x + y) / 60 % 2 == 0;
            const uint32_t light = 255 * y / kHeight / 3 + (band ? 24 : 0);
            for (const uint8_t channel : deep)
                rows.push_back(static_cast<char>(std::min<uint32_t>(channel + light, 255)));
        }
    }
    return rows;
}

std::string bannerPng(uint32_t seed) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    putBigEndian(header, kWidth);
    putBigEndian(header, kHeight);
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, no interlace
    putChunk(png, "IHDR", header);
    const std::string raw = pixelsOf(seed);
    uLongf size = compressBound(raw.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), raw.size());
    packed.resize(size);
    putChunk(png, "IDAT", packed);
    putChunk(png, "IEND", {});
    return png;
}

/// Pictures put in place of the banners.
struct OwnPictures {
    std::map<uint32_t, std::string> byType;
};

HttpReply picture(World& world, const HttpCall& call) {
    const std::string name = call.path.substr(kPictures.size());
    const auto type = static_cast<uint32_t>(std::strtoul(name.c_str(), nullptr, 10));
    if (name != std::to_string(type) + ".png" || !g_activity_type_k.find(static_cast<uint8_t>(type)))
        return {.status = 404};
    const auto& own = world.data<OwnPictures>().byType;
    const auto found = own.find(type);
    return {.body = found != own.end() ? found->second : bannerPng(type), .contentType = "image/png"};
}

const Feature pictures("activity pictures",
                       [](Feature& feature) { feature.route(HttpHost::File, std::string(kPictures), picture); });

}  // namespace

void putActivityPicture(World& world, E_g_activity_type type, std::string bytes) {
    world.data<OwnPictures>().byType[static_cast<uint32_t>(type)] = std::move(bytes);
}

std::string activityPictureUrl(E_g_activity_type type) {
    return std::string(kPictures) + std::to_string(static_cast<uint32_t>(type)) + ".png";
}

}  // namespace legions::localserver
