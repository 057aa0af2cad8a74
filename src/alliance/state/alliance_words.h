#pragma once

#include "core/refusals/refusal.h"

namespace legions {

// The words of the alliance's own checks; the server's codes are told in the server's words.

/// A post that the player may not change: "ui_alliance_setRank_tip_cantKick".
inline constexpr RefusalWords allianceRankWords{"ui_alliance_setRank_tip_"};
/// The president's new name for the alliance.
inline constexpr RefusalWords allianceRenameWords{"ui_alliance_fialTip_"};
/// The notice: "ui_failTips_setAlllianceNotice_tooLong".
inline constexpr RefusalWords allianceNoticeWords{"ui_failTips_setAlllianceNotice_"};
/// Founding an alliance: "ui_alliance_creat_failTip_nameError".
inline constexpr RefusalWords allianceCreateWords{"ui_alliance_creat_failTip_"};
/// Joining an alliance: "ui_alliance_request_join_cannotJoin", and the wait after leaving one.
inline constexpr RefusalWords allianceJoinWords{"ui_alliance_request_"};
/// Who may join, and how.
inline constexpr RefusalWords allianceSettingsWords{"ui_alliance_settings_"};
/// An invitation to another player: "ui_playerPanel_TargetHasAlliance".
inline constexpr RefusalWords allianceInviteWords{"ui_playerPanel_"};
/// The invitations that the player has received.
inline constexpr RefusalWords allianceInvitationWords{"ui_failTips_allianceInvitation_"};
/// An invitation that the player may not accept before he may join again: "ui_alliance_buttons_request_not_Accept".
inline constexpr RefusalWords allianceAcceptWords{"ui_alliance_buttons_request_"};
/// An officer's answer to a request, told of the asker: "ui_failTips_allianceRequest_alliance_already_join".
inline constexpr RefusalWords allianceRequestWords{"ui_failTips_allianceRequest_"};
/// What an officer does to a member, told of that member: "ui_failTips_allianceMember_alliance_not_in".
inline constexpr RefusalWords allianceMemberWords{"ui_failTips_allianceMember_"};
/// The notice, without the post that sets it: "ui_alliance_notice_tip_cantSet".
inline constexpr RefusalWords allianceNoticeRightWords{"ui_alliance_notice_tip_"};

/// Done when the player's post grants it, else refused as the server would refuse it.
inline Verdict rightOrRankLow(bool granted) {
    if (granted) return {};
    return Refusal(serverWords, cs_error::alliance_rank_low);
}

}  // namespace legions
