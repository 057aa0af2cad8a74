#include "battle_editor/row_reader.h"

#include "base/log.h"
#include "battle_editor/result_db.h"
#include "battle_editor/tool_settings.h"

namespace legions {

bool readRowBytes(const std::string& database, const std::string& table, unsigned column, const std::string& id,
                  RowBytes& into) {
    const BattleToolSettings& settings = BattleToolSettings::current();
    if (!ResultDb::isConfigured(settings)) {
        logWarning("battle_db_user is not set: no row of {}.{} is read", database, table);
        return false;
    }
    try {
        ResultDb::ColumnRead read = ResultDb::readColumn(settings, database, table, column, id);
        into.bufferLength = static_cast<int>(read.bytes.size());
        into.cache = std::move(read.bytes);
        return true;
    } catch (const std::exception& failure) {
        logError("{}", failure.what());
        return false;
    }
}

}  // namespace legions
