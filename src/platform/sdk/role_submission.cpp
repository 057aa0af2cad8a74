// What the platform is told of the player's role.
#include <map>

#include "core/game_mgr.h"
#include "core/platform_hooks.h"
#include "platform/sdk/for_sdk.h"
#include "platform/sdk/sdk_system_message.h"
#include "player/identity/player_info.h"
#include "player/state/player_state.h"

namespace legions::ForSDK {
namespace {

// Gives the second call of `submit` a number where the role's field is empty.
std::string orZero(const std::string& number) {
    return number.empty() ? "0" : number;
}

// Sends the role in one call or two. The first goes out for any type, the second only for the
// types in `typeCodes`: "levelUp" is sent in both, the second time as "3", while "onLogin" is sent
// once.
void submit(const std::string& roleLevel, const std::string& type) {
    static const std::map<std::string, std::string> typeCodes = {
        {"createRole", "1"}, {"enterServer", "2"}, {"levelUp", "3"}, {"gameExit", "4"}};
    // A "register" carries an empty role even when a player state exists.
    const ExtendInfoSubmit role = type == "register" ? ExtendInfoSubmit{} : getExtendInfoSubmit(roleLevel);
    SDKSystemMessage& receiver = SDKSystemMessage::createInstance();
    receiver.callAndroid("extendInfoSubmit", {role.roleId, role.roleName, role.roleLevel, role.roleCTime, role.serverId,
                                              role.serverName, type});
    if (!typeCodes.contains(type)) return;
    receiver.callAndroid("extendInfoSubmitWithQOR",
                         {role.roleId, role.roleName, role.roleLevel, orZero(role.roleCTime), role.serverId,
                          role.serverName, typeCodes.at(type), role.partyId, role.partyName, role.experience,
                          orZero(role.vipLv), orZero(role.gameRolePower)});
}

// The lambda picks the overload that takes the type as text; the other takes an `SDKTrackEvent`.
const auto submission = PlatformHooks::extendInfoSubmit.fill([](const std::string& type) { extendInfoSubmit(type); });
// The level is passed on from the hook, so the submission does not depend on what the player state
// holds at that moment.
const auto levelUp = IdentityHooks::levelReached.fill([](int level) {
    extendInfoSubmitLevelUp(level, "levelUp");
    UnlockAchievements(achievementType::lv, level);
    extendInfoSubmit(SDKTrackEvent::Level, {level});
});
const auto vipUp = IdentityHooks::vipReached.fill([](int vip) { extendInfoSubmit(SDKTrackEvent::VIP, {vip}); });

}  // namespace

ExtendInfoSubmit getExtendInfoSubmit(const std::string& roleLevel) {
    using std::to_string;
    // The shared pointer keeps the player state alive while `info` refers to its data.
    const std::shared_ptr<PlayerState> player = GameMgr::findPlayerState();
    if (!player) return {};
    const MineInfo& info = player->playerInfo();
    const std::optional<Party> party = currentParty();
    // With "-1" the level comes from the player state, while "35" is passed on as it is. Without
    // an alliance both party fields stay empty.
    return {.roleId = to_string(info.id()),
            .roleName = info.name(),
            .roleLevel = roleLevel == "-1" ? to_string(info.level()) : roleLevel,
            .roleCTime = to_string(player->createRoleTS),
            .serverId = to_string(info.ServerID()),
            .serverName = GetServerName(),
            .vipLv = to_string(info.vip()),
            .partyId = party ? to_string(party->id) : "",
            .partyName = party ? party->name : "",
            .experience = to_string(player->player_exp()),
            .gameRolePower = to_string(info.power())};
}

void extendInfoSubmit(const std::string& type) {
    submit("-1", type);
}

void extendInfoSubmitLevelUp(int lv, const std::string& type) {
    submit(std::to_string(lv), type);
}

// Needs a current player state; `getExtendInfoSubmit` makes sure of one before it calls this. The
// list is the one held by the SDK's receiver.
std::string GetServerName() {
    const ServerList& list = SDKSystemMessage::createInstance().serversListResult;
    const ServerInfo* server = list.find(PlayerState::current().playerInfo().ServerID());
    return server ? server->Name : "";
}

}  // namespace legions::ForSDK
