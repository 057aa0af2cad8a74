#pragma once

#include <cstdint>
#include <string>

/// Statistics, a line of JSON each, appended to "log.txt" in the data folder. A failed write throws; a line that a kill
/// cut short is dropped before the next is appended.
namespace legions::ClientLog {

void log(const std::string& logname, const std::string& userid, const std::string& version, int stepnum);
void login_log(const std::string& logname, const std::string& userid, const std::string& version, int stepnum,
               const std::string& account, uint32_t serverid);

}  // namespace legions::ClientLog
