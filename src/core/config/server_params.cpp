/*
 * Builds the HTTP addresses of the entry, file and log servers as strings; nothing is sent from
 * here. Hosts and ports are read from `ClientSettings::current()` during the call, so a changed
 * setting shows in the next address built. Queries to the entry server go through `entryUrl`, most
 * of them by way of `deviceUrl`, which fill the numbered placeholders of the `url_` templates by
 * position. A template and the function that uses it must therefore change together.
 */
#include "core/config/server_params.h"

#include <fmt/format.h>

#include "base/text/format_text.h"
#include "core/config/client_build.h"
#include "core/config/client_settings.h"
#include "core/game_mgr.h"
#include "core/http/http.h"
#include "core/platform_hooks.h"
#include "engine/services/device.h"

namespace legions::ServerParams {
namespace {

constexpr const char* wwwProtocol_ = "http://";
// clang-format off
constexpr const char* url_version_ = "/entry_server/check_version_update?version={0}&channel={1}&device_id={2}&device_model={3}&operating_system={4}&platform={5}&isdebug={6}";
constexpr const char* url_resource_ = "/entry_server/check_resources?version={0}&resources_md5={1}&channel={2}&device_id={3}&device_model={4}&operating_system={5}&platform={6}&isdebug={7}";
constexpr const char* url_verify_ = "/entry_server/login_verify?version={0}&server_id={1}&userid={2}&channel={3}&session={4}&platform={5}&isdebug={6}";
constexpr const char* url_serverList_ = "/entry_server/server_list?version={0}&channel={1}&userid={2}&device_id={3}&device_model={4}&operating_system={5}&platform={6}&isdebug={7}";
constexpr const char* url_bundle_version = "/entry_server/get_boundle_update_url?version={0}&device={1}&channel={2}&device_id={3}&device_model={4}&operating_system={5}&platform={6}&isdebug={7}";
// clang-format on

std::string baseUrl(const std::string& host, int port) {
    const bool isIPv6 = host.find(':') != std::string::npos;
    return fmt::format("{}{}:{}", wwwProtocol_, isIPv6 ? "[" + host + "]" : host, port);
}

// The log and file servers share one host and differ by port; with no host set for them, they are
// looked for on the entry server's.
std::string logAndFileHost() {
    const ClientSettings& settings = ClientSettings::current();
    return settings.logAndFileHost.empty() ? settings.entryHost : settings.logAndFileHost;
}

std::string fileServer() {
    return baseUrl(logAndFileHost(), ClientSettings::current().filePort);
}

std::string logServer() {
    return baseUrl(logAndFileHost(), ClientSettings::current().logPort);
}

/// Every request to the entry server ends with the platform and the debug flag.
template <class... Args>
std::string entryUrl(const char* format, const Args&... arguments) {
    // The two values added here take the last two numbers of a template: {5} and {6} in
    // `url_version_`, {6} and {7} in `url_resource_`.
    return entryServerBaseUrl() +
           formatText(format, arguments..., escapeStringParam(ClientBuild::ClientPlatform), GameMgr::IsInternelDebug);
}

/// Most begin with the version, and describe the device after their own arguments.
template <class... Args>
std::string deviceUrl(const char* format, const Args&... arguments) {
    // The caller's arguments land between the version and the device. For `url_serverList_` the
    // version is {0}, channel and user are {1} and {2}, and the device fills {3} to {5}.
    const Device& device = Device::current();
    return entryUrl(format, ClientBuild::loginVersion(), arguments..., escapeStringParam(PlatformHooks::device_id()),
                    escapeStringParam(device.model), escapeStringParam(device.operatingSystem));
}

}  // namespace

std::string EntryServerAddr() {
    return ClientSettings::current().entryHost;
}

std::string entryServerBaseUrl() {
    return baseUrl(EntryServerAddr(), ClientSettings::current().entryPort);
}

std::string getURL_version() {
    return deviceUrl(url_version_, ClientBuild::channelNumber());
}

std::string getURL_resource(std::string_view resources_md5) {
    return deviceUrl(url_resource_, escapeStringParam(resources_md5), ClientBuild::channelNumber());
}

// Goes to `entryUrl` directly, because its template has no device fields and the version comes
// from the caller.
std::string getURL_verify(std::string_view clientVersion, uint16_t serverid, std::string_view userId,
                          std::string_view session) {
    return entryUrl(url_verify_, clientVersion, serverid, escapeStringParam(userId), ClientBuild::channelNumber(),
                    escapeStringParam(session));
}

std::string getURL_serverList(std::string_view userId) {
    return deviceUrl(url_serverList_, ClientBuild::channelNumber(), escapeStringParam(userId));
}

// `device` goes into the query as given, so it has to be a plain word such as the one below.
std::string getURL_bundle_version(std::string_view device) {
    return deviceUrl(url_bundle_version, device, ClientBuild::channelNumber());
}

std::string ReqEntryUpdateBundleUrl() {
    return getURL_bundle_version("ANDROID");
}

std::string fileUploadUrl() {
    return fmt::format("{}/file_server/upload?player_id={}", fileServer(), GameMgr::playerId());
}

std::string fileDownloadUrl(uint32_t playerId, uint32_t playerIconIndex) {
    return fmt::format("{}/file_server/download?player_id={}&index={}", fileServer(), playerId, playerIconIndex);
}

// The leading slash decides: "/a.png" gets the file server in front, while an empty path comes
// back empty.
std::string fileAddress(std::string_view path) {
    return path.starts_with("/") ? fileServer() + std::string(path) : std::string(path);
}

std::string logReportAddr() {
    return logServer() + "/log_server/report";
}

// A beacon host of its own gets the protocol but no port, so a port that differs from the default
// has to be part of the setting.
std::string tessal_click_log() {
    const ClientSettings& settings = ClientSettings::current();
    const std::string base = settings.beaconHost.empty() ? logServer() : wwwProtocol_ + settings.beaconHost;
    return base + "/bilog/1.jpg?action=" + escapeStringParam(settings.beaconAction);
}

std::string escapeStringParam(std::string_view param) {
    return percentEncode(param);
}

}  // namespace legions::ServerParams
