// The file server: it keeps the last picture that each player uploaded.

#include "localserver/feature.h"

namespace legions::localserver {
namespace {

struct Pictures {
    std::map<std::string, std::string> byPlayerId;
};

HttpReply upload(World& world, const HttpCall& call) {
    if (call.parts.size() != 1) return {.status = 400};
    world.data<Pictures>().byPlayerId[call.parameter("player_id")] = call.parts.begin()->second;
    return {};
}

HttpReply download(World& world, const HttpCall& call) {
    const auto& pictures = world.data<Pictures>().byPlayerId;
    const auto found = pictures.find(call.parameter("player_id"));
    if (found == pictures.end()) return {.status = 404};
    return {.body = found->second, .contentType = "image/png"};
}

const Feature pictures("pictures", [](Feature& feature) {
    feature.route(HttpHost::File, "/file_server/upload", upload);
    feature.route(HttpHost::File, "/file_server/download", download);
});

}  // namespace
}  // namespace legions::localserver
