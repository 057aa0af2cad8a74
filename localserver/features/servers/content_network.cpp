// Resource checks, and the files of the content network and the expansion-file server.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/system/files.h"
#include "localserver/feature.h"

namespace legions::localserver {
namespace {

using Json = nlohmann::json;

// Nothing is put between the port and the path, so the path must bring its own leading slash.
std::string addressOf(const World& world, std::string_view path) {
    return fmt::format("http://127.0.0.1:{}{}", world.ports.entry, path);
}

HttpReply serveFile(const std::string& path) {
    // The path is checked before the disk is touched, since part of it comes from the request. A
    // path that leads outside the folder and a file that cannot be read get the same 404.
    const auto bytes = staysInside(path) ? readFile(packedContentFolder() / path) : std::nullopt;
    if (!bytes) return {.status = 404};
    // The tag is made from the content, so it changes with the bytes and not with the file's date.
    // HTTP wants it in quotes. `std::hash` promises equal results only within one run of the
    // program.
    const std::string etag = fmt::format("\"{:x}\"", std::hash<std::string>()(*bytes));
    return {.body = *bytes,
            .contentType = "application/octet-stream",
            .headers = {{"ETag", etag}, {"Accept-Ranges", "bytes"}}};
}

/// The notices of the title screen, oldest first as the server keeps them: a maintenance, an update and an event.
Json notices() {
    const auto notice = [](int type, int ts, std::string_view title, std::string_view content) {
        return Json{{"type", type}, {"ts", ts}, {"title", title}, {"content", content}};
    };
    return Json::array({
        notice(
            0, 1699800000, "A short rest for the servers",
            "Every Tuesday at dawn the servers rest for half an hour, and the game cannot be entered until they wake."),
        notice(2, 1699900000, "New studies of battle",
               "Six studies in the Tactics hall teach how shields, spears, riders and engines fight. Each has a chest "
               "for the first win."),
        notice(1, 1700000000, "The banners are raised",
               "Welcome, commander. Gather your heroes, form your legions, and march on the first chapter."),
    });
}

HttpReply checkResources(World& world, const HttpCall& call) {
    Json reply = {{"result", "ok"}, {"notices", notices()}};
    // The client's sum must equal the file's content to the byte, a line break at the end
    // included. If the file cannot be read, nothing equals it and the client is told to update.
    if (call.parameter("resources_md5") != readFile(packedContentFolder() / "resources.md5")) {
        // Overwrites the "ok" set above and leaves the notices in place, so they are sent in both
        // cases.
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
    // The call's path still holds the folder, so a request for "/bundles/a" reads
    // "network/bundles/a" in the packed content.
    for (const char* folder : {"/bundles/", "/obb/"}) {
        feature.route(HttpHost::Entry, folder,
                      [](World&, const HttpCall& call) { return serveFile("network" + call.path); });
    }
});

}  // namespace
}  // namespace legions::localserver
