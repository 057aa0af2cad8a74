// The validity check: fights the setup of a logged error, or of a stored verification, afresh, to see whether the
// error comes back.

#include "base/log.h"
#include "battle_editor/battle_ed_mode.h"
#include "battle_editor/row_reader.h"
#include "battle_editor/tool_fault.h"
#include "core/game_mgr.h"
#include "engine/templates/fields.h"
#include "protocol/codec/streams.h"

namespace legions {
namespace {

class BattleED_ErrorsValidity final : public Component {
public:
    void describe(Fields& f) override {
        f.field("isErrorLogDB", isErrorLogDB);
        f.field("id", id);
    }

    /// True: a row of the error log's failed setups; false: a verification of the battle editor.
    bool isErrorLogDB = false;
    std::string id;

private:
    void onStart() override {
        const bool read = isErrorLogDB ? readRowBytes("error_log", "battle_error_log", 4, id, row_)
                                       : readRowBytes("test", "replay_info", 3, id, row_);
        if (read) start(check());
    }

    Routine check() {
        GameMgr::createInstance();
        co_await GameMgr::loadTables();
        const std::optional<cs_battle_field_info> setup = decodeSetup();
        if (!setup) {
            logError("战斗信息获取失败！");
            showToolFault("battle_editor_no_record");
            co_return;
        }
        GameFlow::inst().initBattle(BattleEdMode::editorEntry(*setup, false));
    }

    std::optional<cs_battle_field_info> decodeSetup() const {
        const auto bytes = std::span(row_.cache).first(row_.bufferLength);
        if (isErrorLogDB) {
            cs_battle_field_info setup;
            return codec::decode(bytes, setup) ? std::optional(setup) : std::nullopt;
        }
        cs_battle_replay_info replay;
        return codec::decode(bytes, replay) ? std::optional(replay.bf_info) : std::nullopt;
    }

    RowBytes row_;
};
LEGIONS_COMPONENT(BattleED_ErrorsValidity);

}  // namespace
}  // namespace legions
