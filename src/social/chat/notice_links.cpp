// The links of the notices that the server composes: an alliance boss's team, the alliance's red packets and a shared
// battle, which plays as a replay in the town.
#include "battle/formation/launch/embattle_info.h"
#include "battle/runtime/battle_mgr.h"
#include "flow/game_flow.h"
#include "player/state/operation.h"
#include "protocol/messages/battle_result.h"
#include "protocol/messages/values.h"
#include "social/social_hooks.h"
#include "town/world_map/world_map.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/rich_text_util.h"

namespace legions {
namespace {

using Link = cs_chat_link_type;

/// The server's notice is the whole text; there is no thing to name.
std::optional<LinkedThing> noThing(LinkPayload) {
    return std::nullopt;
}

bool inAlliance() {
    return SocialHooks::hasAlliance.filled() && SocialHooks::hasAlliance();
}

void openBossTeam(LinkPayload payload, Node&) {
    const auto team = RichTextUtil::ParseLinkData<cs_uint32_double>(payload, 1);
    if (!team) return;
    if (BattleMgr::inst()) return UIDlgMgr::showMessage("ui_failTips_cannotusewhenbattle");
    if (!inAlliance()) return UIDlgMgr::showMessage("ui_chat_msg_error");
    if (SocialHooks::joinBossTeam.filled()) SocialHooks::joinBossTeam(team->value1);
}

void openRedPacket(LinkPayload, Node&) {
    if (!inAlliance()) return UIDlgMgr::showMessage("ui_chat_msg_error");
    if (SocialHooks::openRedPacket.filled()) SocialHooks::openRedPacket();
}

/// The replay ends back in the town.
void playReplay(LinkPayload payload, Node&) {
    const auto shared = RichTextUtil::ParseLinkData<cs_msg_battleReplay>(payload, 1);
    if (!shared) return;
    if (BattleMgr::inst() || WorldMap::inst()) return UIDlgMgr::showMessage("ui_failTips_onlycanplayintown");
    if (SocialHooks::isBossTeamShown.filled() && SocialHooks::isBossTeamShown())
        return UIDlgMgr::showMessage("ui_failTips_canNotReplayInAllianceBoss");
    request<cs_request_type::lookup_replay>(
        shared->guid, whileWaiting(onSuccess([](const cs_battle_replay_info& replay) {
            EmbattleInfo::ofReplay(replay, [](const cs_battle_result&) { GameFlow::inst().enterHomeTown(); })->enter();
        })));
}

const ChatLinkKind bossTeams(Link::union_boss, noThing, openBossTeam);
const ChatLinkKind redPackets(Link::union_redpacket, noThing, openRedPacket);
const ChatLinkKind replays(Link::battle_replay, noThing, playReplay);

}  // namespace
}  // namespace legions
