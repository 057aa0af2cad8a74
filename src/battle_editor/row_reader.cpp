#include "battle_editor/row_reader.h"

#include "base/log.h"
#include "battle_editor/result_db.h"
#include "battle_editor/tool_fault.h"
#include "battle_editor/tool_settings.h"
#include "engine/text/markup.h"

namespace legions {

bool readRowBytes(const std::string& database, const std::string& table, unsigned column, const std::string& id,
                  RowBytes& into) {
    const BattleToolSettings& settings = BattleToolSettings::current();
    if (!ResultDb::isConfigured(settings)) {
        logWarning("battle_db_user is not set: no row of {}.{} is read", database, table);
        showToolFault("battle_editor_no_database", {database + "." + table});
        return false;
    }
    // A row named on the command line or in the settings file goes before the scene's own.
    const std::string& row = settings.row_id.empty() ? id : settings.row_id;
    try {
        ResultDb::ColumnRead read = ResultDb::readColumn(settings, database, table, column, row);
        into.bufferLength = static_cast<int>(read.bytes.size());
        into.cache = std::move(read.bytes);
        return true;
    } catch (const std::exception& failure) {
        logError("{}", failure.what());
        showToolFault("battle_editor_row_unread", {row, database + "." + table, escapeMarkup(failure.what())});
        return false;
    }
}

}  // namespace legions
