#pragma once

#include <string>

namespace legions {

/// Where the battle tools find their check services and their database. The program fills it from its settings file;
/// nothing is built in, and without a database user the tools store and read nothing.
struct BattleToolSettings {
    static BattleToolSettings& current();

    /// The battle editor's check service.
    std::string battle_check_host;
    int battle_check_port = 30009;
    /// The check service of the duel test that the game server asks for; without a host that test is ignored.
    std::string pk_check_host;
    int pk_check_port = 30019;

    std::string battle_db_host = "127.0.0.1";
    int battle_db_port = 3306;
    std::string battle_db_user;
    std::string battle_db_password;

    /// The row that the error log's player and the validity check read, in place of their scene's own; empty for it.
    std::string row_id;

    /// The file of the editor's dumped setup and stored replay, in its folder of stored replays, in place of the
    /// scene's own; empty for it.
    std::string setup_file;

    /// When above 0, the battle editor verifies that many cycles as soon as it starts.
    int verify_cycles = 0;
};

/// Whether the scene is one of the battle tools', which run without a login.
bool isBattleToolScene(const std::string& scene);

}  // namespace legions
