// Resource checks, and the files of the content network and the expansion-file server.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/system/files.h"
#include "localserver/feature.h"

namespace legions::localserver {
namespace {

using Json = nlohmann::json;

// Tells a client whether its resources are current, hands it download addresses on this machine,
// and serves the files behind them. checkResources and bundleAddresses build their links with
// addressOf from the entry port, and serveFile answers the later requests out of the packed
// content folder. Nothing is kept between calls.
std::string addressOf(const World& world, std::string_view path) {
    return fmt::format("http://127.0.0.1:{}{}", world.ports.entry, path);
}

HttpReply serveFile(const std::string& path) {
    // The path can come from a request, so staysInside must accept it before it is joined to the
    // content folder. A refused path and an unreadable file both end as 404.
    const auto bytes = staysInside(path) ? readFile(packedContentFolder() / path) : std::nullopt;
    if (!bytes) return {.status = 404};
    // The tag is a hash of the bytes, so it follows the file's content and not its time; the inner
    // quotes belong to the ETag syntax.
    const std::string etag = fmt::format("\"{:x}\"", std::hash<std::string>()(*bytes));
    return {.body = *bytes,
            .contentType = "application/octet-stream",
            .headers = {{"ETag", etag}, {"Accept-Ranges", "bytes"}}};
}

HttpReply checkResources(World& world, const HttpCall& call) {
    const Json welcome = {
        {"type", 1},
        {"ts", 1700000000},
        {"title", "The banners are raised"},
        {"content", "Welcome, commander. Gather your heroes, form your legions, and march on the first chapter."}};
    Json reply = {{"result", "ok"}, {"notices", Json::array({welcome})}};
    // An unreadable checksum file gives an empty optional, which equals no string, so the client
    // is told to update then too. The update overwrites "result" and leaves the notices in place.
    if (call.parameter("resources_md5") != readFile(packedContentFolder() / "resources.md5")) {
        reply.update(
            {{"result", "update"}, {"download_url", addressOf(world, "/resources.zip")}, {"show_update", "false"}});
    }
    return {reply.dump()};
}

HttpReply bundleAddresses(World& world, const HttpCall&) {
    return {Json{{"result", "ok"},
                 {"asset_bundles_url", addressOf(world, "/bundles/")},
                 {"textures_url", addressOf(world, "/textures/")}}
                .dump()};
}

const Feature contentNetwork("content network", [](Feature& feature) {
    feature.route(HttpHost::Entry, "/entry_server/check_resources", checkResources);
    feature.route(HttpHost::Entry, "/entry_server/get_boundle_update_url", bundleAddresses);
    feature.route(HttpHost::Entry, "/resources.zip",
                  [](World&, const HttpCall&) { return serveFile("resources.zip"); });
    for (const char* folder : {"/bundles/", "/obb/"}) {
        // The request's path keeps its leading slash: /bundles/a is read from network/bundles/a.
        feature.route(HttpHost::Entry, folder,
                      [](World&, const HttpCall& call) { return serveFile("network" + call.path); });
    }
});

}  // namespace
}  // namespace legions::localserver
