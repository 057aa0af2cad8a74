#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "support/base/folders.h"

namespace legions {

/// A private MariaDB server of the battle tools' databases with their sample rows, started for one test by
/// scripts/battle_db/start.sh and stopped with this object.
class BattleDbServer {
public:
    BattleDbServer();
    ~BattleDbServer();
    BattleDbServer(const BattleDbServer&) = delete;
    BattleDbServer& operator=(const BattleDbServer&) = delete;

    /// The settings file for the client: host, port, user and password.
    const std::filesystem::path& settingsFile() const { return settingsFile_; }
    /// Its lines, by name.
    const std::map<std::string, std::string>& settings() const { return settings_; }

    /// Runs one statement as the database's root, and gives what it prints, tab-separated and without headings.
    std::string query(const std::string& statement) const;

private:
    TemporaryFolder folder_;
    std::filesystem::path settingsFile_;
    std::map<std::string, std::string> settings_;
};

}  // namespace legions
