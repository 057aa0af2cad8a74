// The top bar's button of the invitations into alliances: shown while some wait, always with its dot, and opening
// their list.

#include "alliance/state/alliance_invite_state.h"
#include "player/functions/func_util.h"
#include "town/main_screen/top_buttons.h"

namespace legions {
namespace {

bool invited(const PlayerState& player) {
    return player.feature<AllianceInviteState>().InviteStatus();
}

void openInvitations() {
    FuncUtil::OpenWindowByFunctionType(E_g_function::alliance_invite);
    refreshTopButtons();
}

const TopButtonKind button(20, {.function = E_g_function::alliance_invite,
                                .icon = "icon_alliance",
                                .CheckShow = invited,
                                .redDot = [](const PlayerState&) { return true; },
                                .OnClick = openInvitations});

}  // namespace
}  // namespace legions
