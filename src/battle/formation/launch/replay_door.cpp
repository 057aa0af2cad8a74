#include "battle/formation/launch/replay_door.h"

#include <string>

#include "base/text/enum_names.h"
#include "battle/formation/launch/embattle_info.h"
#include "player/state/operation.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

constexpr RefusalWords shareWords{"ui_battleReplay_share_result_"};

}  // namespace

void handle_replay(std::function<void(bool, const cs_battle_replay_info*)> cb, cs_battle_replay_guid_type type,
                   uint64_t guid) {
    request<cs_request_type::lookup_replay>({.type = type, .guid = guid},
                                            [cb = std::move(cb)](cs_error error, const cs_battle_replay_info& replay) {
                                                if (error == cs_error::ok) return cb(true, &replay);
                                                tell(Refusal(serverWords, error));
                                                cb(false, nullptr);
                                            });
}

void battleReplay_share(cs_battle_replay_guid_type type, uint64_t guid, std::function<void(cs_error)> cb) {
    request<cs_request_type::battleReplay_share>({.type = type, .guid = guid}, [cb = std::move(cb)](cs_error error) {
        if (succeeded(error, shareWords)) UIDlgMgr::showMessage("ui_battleReplay_share_result_ok");
        if (cb) cb(error);
    });
}

void playVideo(const cs_battle_replay_info& replay, BattleResultCallback resultCB, uint16_t battleId) {
    EmbattleInfo::ofReplay(replay, std::move(resultCB), battleId)->enter();
}

void watchReplay(cs_battle_replay_guid_type type, uint64_t guid, std::function<void()> afterwards) {
    const auto found = [afterwards = std::move(afterwards)](bool ok, const cs_battle_replay_info* replay) {
        if (!ok || !replay) return;
        playVideo(*replay, [afterwards](const cs_battle_result&) {
            if (afterwards) afterwards();
        });
    };
    handle_replay(whileWaiting(found), type, guid);
}

void shareReplay(cs_battle_replay_guid_type type, uint64_t guid) {
    battleReplay_share(type, guid, whileWaiting());
}

}  // namespace legions
