// The error log player: replays the battle of one row of the error log, which a client reported.

#include "base/log.h"
#include "battle_editor/battle_ed_mode.h"
#include "battle_editor/row_reader.h"
#include "battle_editor/tool_fault.h"
#include "core/game_mgr.h"
#include "engine/templates/fields.h"
#include "protocol/codec/streams.h"

namespace legions {
namespace {

class BattleED_ErrorLog final : public Component {
public:
    void describe(Fields& f) override { f.field("id", id); }

    std::string id;

private:
    void onStart() override {
        GameMgr::createInstance();
        if (readRowBytes("error_log", "error_log", 27, id, row_)) start(play());
    }

    Routine play() {
        co_await GameMgr::loadTables();
        cs_battle_replay_info replay;
        if (!codec::decode(std::span(row_.cache).first(row_.bufferLength), replay)) {
            logError("战斗信息deserialize失败！");
            showToolFault("battle_editor_no_record");
            co_return;
        }
        GameFlow::inst().initBattle(BattleEdMode::replayEntry(std::move(replay)));
    }

    RowBytes row_;
};
LEGIONS_COMPONENT(BattleED_ErrorLog);

}  // namespace
}  // namespace legions
