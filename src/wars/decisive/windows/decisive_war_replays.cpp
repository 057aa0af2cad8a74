/*
 * Replays a recorded battle of the war and words the name under which its rival appears. The
 * replay is fetched by its id, and only a successful answer starts the video; the name comes from
 * texts alone, with no request.
 */
#include "wars/decisive/windows/decisive_war_replays.h"

#include "battle/formation/launch/replay_door.h"
#include "core/text/string_util.h"
#include "flow/game_flow.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "wars/decisive/model/juezhan_player_state.h"

namespace legions {

void watchDecisiveWarReplay(uint64_t replayId, cs_juezhan_rival_type rivalType, const std::string& rivalName,
                            uint32_t battleId) {
    if (replayId == 0) return UIDlgMgr::showMessage("ui_message_show_video_lose");
    handle_replay(cs_battle_replay_guid_type::local, replayId,
                  whileWaiting(onSuccess([rivalType, rivalName, battleId](cs_battle_replay_info replay) {
                      // A player's replay keeps the name recorded in it. The replay came by value,
                      // so the change touches this copy only.
                      if (rivalType != cs_juezhan_rival_type::player) replay.bf_info.def_player.name = rivalName;
                      playVideo(
                          replay, [](const cs_battle_result&) { GameFlow::inst().initWorldMap(); },
                          static_cast<uint16_t>(battleId));
                  })));
}

std::string decisiveWarRivalName(cs_juezhan_rival_type type, const std::string& playerName, uint8_t rivalCampId) {
    std::string camp = JuezhanPlayerState::GetRivalCampName_(rivalCampId);
    if (camp.empty()) camp = JuezhanPlayerState::current().GetRivalCampName();
    switch (type) {
        case cs_juezhan_rival_type::player: return playerName;
        case cs_juezhan_rival_type::mirror: return StringUtil::ToLocal("ui_juezhan_rivalType_mirror", camp);
        // Any type other than player and mirror is worded as the computer, so a new type would
        // need its own case to read differently.
        default: return StringUtil::ToLocal("ui_juezhan_rivalType_npc", camp);
    }
}

}  // namespace legions
