/*
 * Looks up, plays and shares kept battles, each named by its type and guid. Watching chains two
 * steps: handle_replay fetches the record, and playVideo wraps it in an EmbattleInfo and enters it
 * like any other battle. Sharing checks the player's own state along with the request.
 */
#include "battle/formation/launch/replay_door.h"

#include <string>

#include "base/text/enum_names.h"
#include "battle/formation/launch/embattle_info.h"
#include "player/state/group_chat_level.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

constexpr RefusalWords shareWords{"ui_battleReplay_share_result_"};

LEGIONS_ENUM(E_CanShare, int32_t, OK, Mute, NeedPlayerlevel);

/// A share is a line of the world channel, so the channel's own checks come first, the mute before the level.
E_CanShare canShare() {
    const PlayerState& player = PlayerState::current();
    if (player.isMute) return E_CanShare::Mute;
    if (player.level() < kGroupChatLevel) return E_CanShare::NeedPlayerlevel;
    return E_CanShare::OK;
}

}  // namespace

void handle_replay(cs_battle_replay_guid_type type, uint64_t guid, VerdictWith<cs_battle_replay_info> cb) {
    request<cs_request_type::lookup_replay>({.type = type, .guid = guid}, std::move(cb));
}

void battleReplay_share(cs_battle_replay_guid_type type, uint64_t guid, Answer cb) {
    // The local check and the request use the same shareWords, so a refusal is worded from the
    // same text keys whichever of them gives it.
    requestIf<cs_request_type::battleReplay_share>(Verdict::of(canShare(), E_CanShare::OK, shareWords),
                                                   {.type = type, .guid = guid}, std::move(cb), shareWords);
}

void playVideo(const cs_battle_replay_info& replay, BattleResultCallback resultCB, uint16_t battleId) {
    // The pointer made here is dropped at once; the record lives on because enter captures a
    // shared pointer to itself.
    EmbattleInfo::ofReplay(replay, std::move(resultCB), battleId)->enter();
}

void watchReplay(cs_battle_replay_guid_type type, uint64_t guid, std::function<void()> afterwards) {
    // The callback is copied on into the result callback, since it has to last until the battle
    // ends, well after the lookup's answer. It may be empty, hence the test before the call.
    const auto found = [afterwards = std::move(afterwards)](const cs_battle_replay_info& replay) {
        playVideo(replay, [afterwards](const cs_battle_result&) {
            if (afterwards) afterwards();
        });
    };
    handle_replay(type, guid, whileWaiting(onSuccess(found)));
}

void shareReplay(cs_battle_replay_guid_type type, uint64_t guid) {
    battleReplay_share(type, guid,
                       whileWaiting(onSuccess([] { UIDlgMgr::showMessage("ui_battleReplay_share_result_ok"); })));
}

}  // namespace legions
