// The pictures that the runs of the timed activities name, as the popup of today's activities shows them: the banner
// that the packing of the content draws for each kind, with its icon, title and line.
#include "localserver/features/activities/activity_pictures.h"

#include <map>
#include <string_view>

#include "base/system/files.h"
#include "localserver/feature.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

constexpr std::string_view kPictures = "/activity_picture/";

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
    if (found != own.end()) return {.body = found->second, .contentType = "image/png"};
    const auto banner = readFile(packedContentFolder() / "activity_pictures" / name);
    if (!banner) return {.status = 404};
    return {.body = *banner, .contentType = "image/png"};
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
