/*
 * Answers whether the invitations' red dot is lit, from the function's lock, a stored mark of the
 * first visit and the state of the reward tiers, in that order.
 */
#include "social/invites/invite_hint.h"

#include <algorithm>

#include "core/config/setting_util.h"
#include "player/functions/func_util.h"
#include "player/hints/player_info_hint.h"
#include "social/invites/invite_state.h"

namespace legions {
namespace {

const PlayerInfoHint::Child<PlayerFriendInvites> hint(PlayerInfoHint::Entry::playerFriendInvite);

}  // namespace

PlayerFriendInvites::PlayerFriendInvites() {
    SetFunction(E_g_function::friendinvite, true);
}

std::string PlayerFriendInvites::key() {
    // The id gives each player a mark of his own in the settings.
    return "PlayFriedinviteHintHave" + std::to_string(PlayerState::current().playerId());
}

std::optional<bool> PlayerFriendInvites::Check() {
    if (!FuncUtil::GetFuncUnlocked(E_g_function::friendinvite_small)) return false;
    // A key never stored reads as 0, so the dot is lit without a look at the tiers until the
    // window stores 1.
    if (SettingUtil::GetInt(key(), 0) != 1) return true;
    const auto& tiers = PlayerState::current().feature<InviteState>().invites();
    return std::ranges::any_of(tiers,
                               [](const auto& tier) { return tier->getStatus() == InviteRewards::GetStatus::Can; });
}

}  // namespace legions
