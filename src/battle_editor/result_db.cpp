#include "battle_editor/result_db.h"

#include <mysql.h>

#include <memory>
#include <set>

#include "base/failure.h"
#include "battle_editor/tool_settings.h"

namespace legions::ResultDb {
namespace {

constexpr unsigned connectSeconds = 5;

using Connection = std::unique_ptr<MYSQL, decltype(&mysql_close)>;
using Statement = std::unique_ptr<MYSQL_STMT, decltype(&mysql_stmt_close)>;

/// The only tables that the tools read, so that no name from a setting reaches the text of a query.
const std::set<std::pair<std::string, std::string>>& knownTables() {
    static const std::set<std::pair<std::string, std::string>> tables = {
        {"test", "replay_info"}, {"error_log", "error_log"}, {"error_log", "battle_error_log"}, {"game", "error_log"}};
    return tables;
}

Connection connect(const BattleToolSettings& settings, const std::string& database) {
    if (!isConfigured(settings)) fail("the battle database has no user in the settings");
    Connection connection(mysql_init(nullptr), &mysql_close);
    if (!connection) fail("the database client is out of memory");
    mysql_options(connection.get(), MYSQL_SET_CHARSET_NAME, "utf8");
    mysql_options(connection.get(), MYSQL_OPT_CONNECT_TIMEOUT, &connectSeconds);
    if (!mysql_real_connect(connection.get(), settings.battle_db_host.c_str(), settings.battle_db_user.c_str(),
                            settings.battle_db_password.c_str(), database.c_str(),
                            static_cast<unsigned>(settings.battle_db_port), nullptr, 0))
        fail("{}", mysql_error(connection.get()));
    return connection;
}

Statement prepare(MYSQL* connection, const std::string& query) {
    Statement statement(mysql_stmt_init(connection), &mysql_stmt_close);
    if (!statement) fail("{}", mysql_error(connection));
    if (mysql_stmt_prepare(statement.get(), query.data(), query.size()) != 0)
        fail("{}", mysql_stmt_error(statement.get()));
    return statement;
}

void check(MYSQL_STMT* statement, int status) {
    if (status != 0) fail("{}", mysql_stmt_error(statement));
}

MYSQL_BIND textParameter(const std::string& text, enum_field_types type = MYSQL_TYPE_STRING) {
    MYSQL_BIND bind{};
    bind.buffer_type = type;
    bind.buffer = const_cast<char*>(text.data());
    bind.buffer_length = text.size();
    return bind;
}

MYSQL_BIND bytesParameter(const Bytes& bytes) {
    MYSQL_BIND bind{};
    bind.buffer_type = MYSQL_TYPE_BLOB;
    bind.buffer = const_cast<std::uint8_t*>(bytes.data());
    bind.buffer_length = bytes.size();
    return bind;
}

/// Reads a column of the fetched row piece by piece, as far as a piece comes short.
ColumnRead readInChunks(MYSQL_STMT* statement, unsigned column) {
    ColumnRead read;
    for (;;) {
        std::uint8_t chunk[chunkSize];
        unsigned long length = 0;
        MYSQL_BIND bind{};
        bind.buffer_type = MYSQL_TYPE_BLOB;
        bind.buffer = chunk;
        bind.buffer_length = chunkSize;
        bind.length = &length;
        check(statement, mysql_stmt_fetch_column(statement, &bind, column, read.bytes.size()));
        const std::size_t got =
            std::min<std::size_t>(chunkSize, length > read.bytes.size() ? length - read.bytes.size() : 0);
        read.bytes.insert(read.bytes.end(), chunk, chunk + got);
        ++read.reads;
        if (got < chunkSize) return read;
    }
}

unsigned columnNamed(MYSQL_STMT* statement, std::string_view name) {
    const std::unique_ptr<MYSQL_RES, decltype(&mysql_free_result)> fields(mysql_stmt_result_metadata(statement),
                                                                          &mysql_free_result);
    if (!fields) fail("{}", mysql_stmt_error(statement));
    for (unsigned column = 0; column < mysql_num_fields(fields.get()); ++column) {
        if (mysql_fetch_field_direct(fields.get(), column)->name == name) return column;
    }
    fail("the result has no column {}", name);
}

}  // namespace

bool isConfigured(const BattleToolSettings& settings) {
    return !settings.battle_db_user.empty();
}

/// One prepared statement, as the text that inserts and asks for the new id in one go cannot be prepared.
std::uint64_t insertReplayInfo(const BattleToolSettings& settings, const std::string& deviceInfo,
                               const std::string& logInfo, const Bytes& replay) {
    const Connection connection = connect(settings, "test");
    const Statement statement = prepare(
        connection.get(), "INSERT INTO replay_info(device_info, log_info, cs_battle_replay_info) VALUES (?, ?, ?)");
    MYSQL_BIND parameters[] = {textParameter(deviceInfo), textParameter(logInfo), bytesParameter(replay)};
    check(statement.get(), mysql_stmt_bind_param(statement.get(), parameters));
    check(statement.get(), mysql_stmt_execute(statement.get()));
    return mysql_stmt_insert_id(statement.get());
}

ColumnRead readColumn(const BattleToolSettings& settings, const std::string& database, const std::string& table,
                      unsigned column, const std::string& id) {
    if (!knownTables().contains({database, table})) fail("the battle tools read no table {}.{}", database, table);
    const Connection connection = connect(settings, database);
    const Statement statement = prepare(connection.get(), "SELECT * FROM " + table + " WHERE id = ?");
    MYSQL_BIND parameter = textParameter(id);
    check(statement.get(), mysql_stmt_bind_param(statement.get(), &parameter));
    check(statement.get(), mysql_stmt_execute(statement.get()));
    if (column >= mysql_stmt_field_count(statement.get())) fail("{}.{} has no column {}", database, table, column);

    // No buffers: every column is fetched as truncated, and read by itself afterwards.
    std::vector<MYSQL_BIND> results(mysql_stmt_field_count(statement.get()));
    check(statement.get(), mysql_stmt_bind_result(statement.get(), results.data()));
    const int fetched = mysql_stmt_fetch(statement.get());
    if (fetched == MYSQL_NO_DATA) fail("{}.{} has no row {}", database, table, id);
    if (fetched == 1) fail("{}", mysql_stmt_error(statement.get()));
    return readInChunks(statement.get(), column);
}

std::vector<StoredSetup> gameErrorLog(const BattleToolSettings& settings) {
    const Connection connection = connect(settings, "game");
    const Statement statement = prepare(connection.get(), "SELECT * FROM error_log");
    check(statement.get(), mysql_stmt_execute(statement.get()));
    const unsigned idColumn = columnNamed(statement.get(), "id");
    const unsigned bytesColumn = columnNamed(statement.get(), "bf_info");
    std::int64_t id = 0;
    std::vector<MYSQL_BIND> results(mysql_stmt_field_count(statement.get()));
    results[idColumn].buffer_type = MYSQL_TYPE_LONGLONG;
    results[idColumn].buffer = &id;
    check(statement.get(), mysql_stmt_bind_result(statement.get(), results.data()));
    std::vector<StoredSetup> rows;
    for (int fetched; (fetched = mysql_stmt_fetch(statement.get())) != MYSQL_NO_DATA;) {
        if (fetched == 1) fail("{}", mysql_stmt_error(statement.get()));
        rows.push_back({id, readInChunks(statement.get(), bytesColumn).bytes});
    }
    return rows;
}

}  // namespace legions::ResultDb
