#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The addresses of the HTTP servers. What every request says of the build and the device is filled in here.
namespace legions::ServerParams {

std::string EntryServerAddr();
std::string entryServerBaseUrl();

std::string getURL_version();
std::string getURL_resource(std::string_view resources_md5);
std::string getURL_verify(std::string_view clientVersion, uint16_t serverid, std::string_view userId,
                          std::string_view session);
std::string getURL_serverList(std::string_view userId);
std::string getURL_bundle_version(std::string_view device);
std::string ReqEntryUpdateBundleUrl();

/// For the logged-in player.
std::string fileUploadUrl();
std::string fileDownloadUrl(uint32_t playerId, uint32_t playerIconIndex);
/// A path on the file server as a whole address; an address that is whole already stays as it is.
std::string fileAddress(std::string_view path);

std::string logReportAddr();
std::string tessal_click_log();

std::string escapeStringParam(std::string_view param);

}  // namespace legions::ServerParams
