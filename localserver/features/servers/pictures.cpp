// The file server: it keeps the last picture of each player who was allowed to upload it.

#include "localserver/features/servers/pictures.h"

#include <charconv>
#include <set>

#include "base/log.h"
#include "localserver/feature.h"

namespace legions::localserver {
namespace {

// One copy lives in the world's data, shared by the game server's side, which gives permissions,
// and the two routes, which use them.
struct Pictures {
    std::map<uint32_t, std::string> byPlayerId;
    /// Each permission of the game server is good for one upload.
    std::set<uint32_t> allowed;
};

// The whole text must be a number that fits 32 bits: an empty text, "12a", "-1" and "4294967296"
// all give no id.
std::optional<uint32_t> playerIdOf(const HttpCall& call) {
    const std::string text = call.parameter("player_id");
    uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

HttpReply upload(World& world, const HttpCall& call) {
    Pictures& pictures = world.data<Pictures>();
    const std::optional<uint32_t> id = playerIdOf(call);
    if (call.parts.size() != 1 || !id) return {.status = 400};
    const std::string& picture = call.parts.begin()->second;
    if (picture.empty() || picture.size() > kLargestPicture) return {.status = 413};
    // Erasing both tests the permission and uses it up. It comes after the checks of form and
    // size, so a picture refused for those leaves the permission good for another try.
    if (pictures.allowed.erase(*id) == 0) {
        logWarning("local server: player {} uploads a picture without asking", *id);
        return {.status = 403};
    }
    pictures.byPlayerId[*id] = picture;
    return {};
}

HttpReply download(World& world, const HttpCall& call) {
    const auto& pictures = world.data<Pictures>().byPlayerId;
    const std::optional<uint32_t> id = playerIdOf(call);
    // A bad id is treated like a player without a picture, and both get a 404.
    const auto found = id ? pictures.find(*id) : pictures.end();
    if (found == pictures.end()) return {.status = 404};
    return {.body = found->second, .contentType = "image/png"};
}

const Feature pictures("pictures", [](Feature& feature) {
    feature.route(HttpHost::File, "/file_server/upload", upload);
    feature.route(HttpHost::File, "/file_server/download", download);
});

}  // namespace

// Permissions do not add up: asked for twice before an upload, they still allow one.
void allowPictureUpload(Player& player) {
    player.world().data<Pictures>().allowed.insert(player.id());
}

}  // namespace legions::localserver
