/*
 * Appends tracked events to `log.txt` in the data folder, one JSON object per line. `properties`
 * collects what describes the client, `login_log` adds the account and server to it, and `append`
 * nests the result in a head that identifies user, device and event. Each append first repairs the
 * end of the file, so a record always starts on a fresh line.
 */
#include "core/reports/client_log.h"

#include <chrono>
#include <fstream>

#include "base/system/files.h"
#include "base/text/date_time.h"
#include "core/config/client_settings.h"
#include "core/http/json_members.h"
#include "engine/graphics/graphics_device.h"
#include "engine/services/device.h"

namespace legions::ClientLog {
namespace {

int64_t nowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

JsonMembers properties(const std::string& version, int stepnum) {
    const glm::ivec2 resolution = GraphicsDevice::current().resolution;
    return {{"dtime", DateTime::localFromUnix(nowMilliseconds() / 1000).format("yyyy-MM-dd hh:mm:ss")},
            {"gamechannel", enumName(ClientSettings::current().channel)},
            {"version", version},
            {"stepnumid", std::to_string(stepnum)},
            {"normversion", "v1.2"},
            {"operators", "tessal"},
            {"os_version", Device::current().operatingSystem},
            {"resolution", fmt::format("{}x{}", resolution.x, resolution.y)},
            {"network", "-"},
            {"isjailbreak", "0"},
            {"model", Device::current().model}};
}

/// A line that a kill cut short would run into the next one, and both be lost: the file is set back to the end of its
/// last whole line first.
void dropCutLine(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so `tellg` gives its size; a missing or empty file has
    // nothing to cut.
    if (!file || file.tellg() <= 0) return;
    file.seekg(-1, std::ios::end);
    // In the usual case a single byte is read. The whole file is loaded only when its last line is
    // incomplete.
    if (file.get() == '\n') return;
    const std::string bytes = readFile(path).value_or("");
    const std::size_t end = bytes.rfind('\n');
    // For "a\nbc" the newline is at index 1, so 2 bytes stay and "bc" goes. Without any newline
    // the only line is a cut one, and the file is emptied.
    std::filesystem::resize_file(path, end == std::string::npos ? 0 : end + 1);
}

void append(const std::string& logname, const std::string& userid, const JsonMembers& details) {
    std::string head = writeJsonMembers({{"userid", userid},
                                         {"deviceid", Device::uniqueId()},
                                         {"msec", std::to_string(nowMilliseconds())},
                                         {"logtype", "track"},
                                         {"appid", ClientSettings::current().appId},
                                         {"logname", logname}});
    // Takes off the closing brace so that the details can follow as a nested object; passed as a
    // member, they would be written as a quoted string. The brace is put back after them.
    head.pop_back();
    const std::filesystem::path path = ClientSettings::current().dataFolderInUse() / "log.txt";
    dropCutLine(path);
    // The JSON is written without indentation and escapes line breaks inside values, so the only
    // newline byte of a record is its last. `dropCutLine` relies on this to find where whole
    // records end.
    appendWhole(path, head + ", \"properties\":" + writeJsonMembers(details) + "}\n");
}

}  // namespace

void log(const std::string& logname, const std::string& userid, const std::string& version, int stepnum) {
    append(logname, userid, properties(version, stepnum));
}

void login_log(const std::string& logname, const std::string& userid, const std::string& version, int stepnum,
               const std::string& account, uint32_t serverid) {
    JsonMembers details = properties(version, stepnum);
    // These go into the nested properties, beside the version and step, and not into the head.
    details["accname"] = account;
    details["serverid"] = std::to_string(serverid);
    append(logname, userid, details);
}

}  // namespace legions::ClientLog
