#pragma once

// The battle tools' store of verifications and logged errors, on a MySQL or MariaDB server. One connection per
// operation, opened, used and closed; every value goes to the server as a bound parameter. Failures throw with the
// server's text.

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/codec/record.h"

namespace legions {

struct BattleToolSettings;

namespace ResultDb {

/// Whether the settings name a user: without one the tools write and read nothing.
bool isConfigured(const BattleToolSettings& settings);

/// Adds a row to "test".`replay_info`; gives its id.
std::uint64_t insertReplayInfo(const BattleToolSettings& settings, const std::string& deviceInfo,
                               const std::string& logInfo, const Bytes& replay);

struct ColumnRead {
    Bytes bytes;
    /// The reads it took, each of at most `chunkSize` bytes.
    int reads = 0;
};
inline constexpr std::size_t chunkSize = 256;

/// The bytes of column `column` (counted from 0) of the row of `table` whose `id` is `id`. An unknown row throws.
ColumnRead readColumn(const BattleToolSettings& settings, const std::string& database, const std::string& table,
                      unsigned column, const std::string& id);

struct StoredSetup {
    std::int64_t id = 0;
    Bytes bf_info;
};
/// Every row of "game".`error_log`.
std::vector<StoredSetup> gameErrorLog(const BattleToolSettings& settings);

}  // namespace ResultDb
}  // namespace legions
